#pragma once
// Shows the goals of the match again from the end-of-match screen, one after
// the other, from a camera low on the touch line; each can be skipped. The
// end screen's window steps aside while they play and comes back after.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

namespace Gameplay {

struct MatchMoment;

class HighlightPlayer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_HideWhilePlaying;  // the end screen's window and backdrop
    engine::Ref<engine::GameObject> m_HighlightBar;                   // the caption and the skip button
    engine::Ref<engine::Text> m_Caption;
    engine::Ref<engine::GameObject> m_HighlightsButton;  // shown only when there are goals
    int m_Clip = -1;                                     // the goal playing, -1 for none
    float m_ClipTime = 0;

    void Start() override;
    void LateUpdate() override;
    void BtnHighlights();
    void BtnSkipHighlight();
    bool playing() const { return m_Clip >= 0; }

private:
    void StartClip(int index);
    void Finish();
    void Show(const MatchMoment& a, const MatchMoment& b, float blend);
};

}  // namespace Gameplay
