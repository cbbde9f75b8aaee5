#pragma once
// One attribute of a footballer as a bar: the fill now, a second bar behind it
// with the next level's fill, and the value as a whole number.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace UI {

class PlayerPowersBar : public engine::Behaviour {
public:
    engine::Ref<engine::UIImage> m_Bar;
    engine::Ref<engine::UIImage> m_SecondBar;
    engine::Ref<engine::Text> m_CountText;

    // `fill` 0..1 (shown as fill x 100, truncated); `next` the next level's fill.
    void Show(float fill, float next);
};

}  // namespace UI
