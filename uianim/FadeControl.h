#pragma once
// The scene's fade through black: a full-screen black image that clears in
// one second of game time when the scene starts (StartFadeIn) and can cover
// the screen again in one second (StartFadeOut, e.g. before leaving a scene).
#include "engine/core/Behaviour.h"

namespace engine {
class UIImage;
}

class FadeControl : public engine::Behaviour {
public:
    static engine::Ref<FadeControl> m_Current;

    engine::Ref<engine::UIImage> m_FadeImage;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartFadeIn();
    void StartFadeOut();

private:
    enum class Fading { None, In, Out };
    void Show(bool on, float alpha);
    Fading fading_ = Fading::None;
    bool warned_ = false;
};
