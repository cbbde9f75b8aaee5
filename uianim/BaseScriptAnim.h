#pragma once
// Tweens that code asks for: each operation runs a routine on the scene's
// instance, moving the target from `start` to `end` over `time` seconds of
// game time and leaving it exactly at `end`. A target gone meanwhile ends the
// tween; a duration of 0 or less, or no target, does nothing (logged).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
class UIImage;
}  // namespace engine

class BaseScriptAnim : public engine::Behaviour {
public:
    static engine::Ref<BaseScriptAnim> m_Main;

    void Awake() override;

    static void MoveFromTo(engine::Transform* targetTransform, engine::Vector3 start, engine::Vector3 end,
                           float time);
    static void MoveUIFromTo(engine::RectTransform* targetTransform, engine::Vector2 start,
                             engine::Vector2 end, float time);
    static void FadeImageFromTo(engine::UIImage* uiImage, float start, float end, float time);
    static void Shrink(engine::Transform* targetTransform, float time);
    static void Grow(engine::Transform* targetTransform, float time);
    // Jiggles the target sideways (8 units at 60 rad/s of game time) for `time` seconds.
    static void Shake(engine::Transform* targetTransform, float time);

private:
    // The instance to run on, or nullptr after logging why not.
    static BaseScriptAnim* Runner(const char* operation, const engine::Component* target, float time);
    engine::Routine Co_Scale(engine::Ref<engine::Transform> t, engine::Vector3 from, engine::Vector3 to,
                             float time);
    engine::Routine Co_Move(engine::Ref<engine::Transform> t, engine::Vector3 from, engine::Vector3 to,
                            float time);
    engine::Routine Co_MoveUI(engine::Ref<engine::RectTransform> t, engine::Vector2 from, engine::Vector2 to,
                              float time);
    engine::Routine Co_Fade(engine::Ref<engine::UIImage> img, float from, float to, float time);
    engine::Routine Co_Shake(engine::Ref<engine::Transform> t, float time);
};
