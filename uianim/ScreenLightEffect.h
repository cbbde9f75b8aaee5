#pragma once
// A flash of the whole screen (a goal, a prize): a full-screen image lights
// up to 0.6 alpha and fades again within a third of a second of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class UIImage;
}

class ScreenLightEffect : public engine::Behaviour {
public:
    static engine::Ref<ScreenLightEffect> m_Main;

    engine::Ref<engine::UIImage> m_ScreenImage;

    void Awake() override;
    void Update() override;
    void StartEffect();
    // The flash's colour from now on (its alpha is the flash's).
    void SetColor(engine::Color c);

private:
    float t_ = 0;
    bool flashing_ = false;
    bool warned_ = false;
};
