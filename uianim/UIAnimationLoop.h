#pragma once
// The idle loop of an interface element: pulses its scale, breathes its
// image's alpha or rocks it, for as long as it is active. An element that
// also has an entrance (UIAnimation) starts looping once the entrance is over.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "uianim/AnimationTypes.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine
class UIAnimation;

class UIAnimationLoop : public engine::Behaviour {
public:
    float timer = 0;
    engine::Vector3 InitScale = engine::Vector3::one();
    engine::Color InitColor = engine::Color::white();
    engine::Quaternion InitRotation;
    engine::Ref<UIAnimation> StartAnim;  // the element's own entrance, found at start
    float Speed = 1;
    float Radius = 0.1f;  // a fraction for Scale and Alpha, degrees for Rotate
    UIAnimationLoopTypes AnimType = UIAnimationLoopTypes::Scale;
    engine::Ref<engine::UIImage> UIImage;
    engine::Ref<engine::Text> UIText;
    bool AnimEnable = true;

    void Start() override;
    void Update() override;
    // Puts back the remembered scale, rotation and (for an image) colour.
    void ResetUIAnim();

private:
    bool hadEntrance_ = false;
    bool warned_ = false;
};
