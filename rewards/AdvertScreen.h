#pragma once
// The advert of the simulated advertising provider, on screen ("AdvertUI"):
// a full-screen card with a countdown and a close button. Closing it before
// the countdown ends forfeits the reward. A simulated viewer closes it by
// itself: after the end (pay), or halfway (close-early).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class AdvertScreen : public engine::Behaviour {
public:
    enum class Viewer { Human, WatchesToEnd, ClosesEarly };

    engine::Ref<engine::Text> m_CountdownText;
    Viewer m_Viewer = Viewer::WatchesToEnd;
    float m_Length = 1;
    float m_Elapsed = 0;  // real seconds since it opened

    // Starts the advert; `done(watched)` is called once, when it closes.
    void Play(float length, Viewer viewer, std::function<void(bool watched)> done);
    void Update() override;
    // The close button.
    void BtnCloseAdvert();

private:
    void Finish(bool watched);
    std::function<void(bool)> done_;
};
