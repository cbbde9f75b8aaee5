#pragma once
// The card that asks for a wide screen. The screens and the match are laid
// out for landscape, down to 5:4; on a narrower screen (a phone held upright,
// a window made tall) the card covers everything, takes every press, and
// pauses a match under way as the pause button does. It goes when the screen
// is wide again; a paused match then waits on its pause menu.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace UI {

class PortraitCard : public engine::Behaviour {
public:
    // Width over height below which the card shows.
    static constexpr float kNarrowestAspect = 1.25f;
    static bool TooNarrow(float width, float height) { return width < kNarrowestAspect * height; }

    engine::GameObject* m_Card = nullptr;      // shown while the screen is too narrow
    engine::RectTransform* m_Phone = nullptr;  // the picture that turns
    void Update() override;
    bool IsShown() const { return m_Shown; }

private:
    bool m_Shown = false;
    bool m_Known = false;  // the first frame says nothing unless the card shows
    float m_Clock = 0;     // real seconds the card has been up
};

}  // namespace UI
