#pragma once
// A fade from black drawn straight onto the screen (immediate-mode drawing,
// above every canvas): the splash pictures come out of it.
#include <string>

#include "engine/core/Behaviour.h"

class FadeSystem : public engine::Behaviour {
public:
    static engine::Ref<FadeSystem> CurrentFadeSystem;

    std::string Image = "engine.white";  // the texture drawn, tinted black
    bool Fading = false;
    float FadeSpeed = 1;  // alpha per second
    float Alpha = 0;

    void Awake() override;
    // From black, clearing fadeS of the way per second.
    void StartFadeIn(float fadeS);
    void Update() override;
    // Draws after every per-frame update, so above what the scene drew then.
    void LateUpdate() override;

private:
    bool warned_ = false;
};
