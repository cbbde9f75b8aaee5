/*
 * Runs tweens as coroutines on one shared instance, so callers need only a target. Each static
 * operation passes its arguments through Runner, which returns the instance or refuses, and then
 * starts the matching routine. The routines hold the target by reference and share one loop:
 * advance the progress, check the target, write the value, then finish or wait a frame.
 */
#include "uianim/BaseScriptAnim.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "uianim/AnimWarning.h"

using engine::Vector2;
using engine::Vector3;

engine::Ref<BaseScriptAnim> BaseScriptAnim::m_Main;

// The instance that woke last serves the tweens started from then on.
void BaseScriptAnim::Awake() { m_Main = this; }

BaseScriptAnim* BaseScriptAnim::Runner(const char* operation, const engine::Component* target, float time) {
    BaseScriptAnim* main = m_Main.get();
    if (!main) return nullptr;  // no tween service in this scene: nothing to log to
    const std::string op = operation;
    // Tested before the duration, because that message needs the target's path.
    if (!target) {
        main->world().log.Write("BaseScriptAnim: " + op + " without a target");
        return nullptr;
    }
    // Written as a negation so that NaN is refused as well.
    if (!(time > 0)) {
        main->world().log.Write("BaseScriptAnim: " + op + " of " + ObjectPath(target->gameObject()) +
                                " with a duration of 0 or less; nothing done");
        return nullptr;
    }
    return main;
}

void BaseScriptAnim::MoveFromTo(engine::Transform* t, Vector3 start, Vector3 end, float time) {
    if (BaseScriptAnim* m = Runner("MoveFromTo", t, time)) m->StartCoroutine(m->Co_Move(t, start, end, time));
}

void BaseScriptAnim::MoveUIFromTo(engine::RectTransform* t, Vector2 start, Vector2 end, float time) {
    if (BaseScriptAnim* m = Runner("MoveUIFromTo", t, time))
        m->StartCoroutine(m->Co_MoveUI(t, start, end, time));
}

void BaseScriptAnim::FadeImageFromTo(engine::UIImage* img, float start, float end, float time) {
    if (BaseScriptAnim* m = Runner("FadeImageFromTo", img, time))
        m->StartCoroutine(m->Co_Fade(img, start, end, time));
}

void BaseScriptAnim::Shrink(engine::Transform* t, float time) {
    // Starts from full size whatever the current scale is; Grow likewise starts from zero.
    if (BaseScriptAnim* m = Runner("Shrink", t, time))
        m->StartCoroutine(m->Co_Scale(t, Vector3::one(), Vector3::zero(), time));
}

void BaseScriptAnim::Grow(engine::Transform* t, float time) {
    if (BaseScriptAnim* m = Runner("Grow", t, time))
        m->StartCoroutine(m->Co_Scale(t, Vector3::zero(), Vector3::one(), time));
}

void BaseScriptAnim::Shake(engine::Transform* t, float time) {
    if (BaseScriptAnim* m = Runner("Shake", t, time)) m->StartCoroutine(m->Co_Shake(t, time));
}

// Each tween: progress rises by dt / time per frame; the target gets the
// clamped interpolation, and the end value once the progress reaches 1
// (give or take the rounding of adding up float frame times).
namespace {
// Thirty steps of 1/30 can add up to slightly less than 1; without this margin such a tween would
// run one frame longer.
constexpr float kDone = 1 - 1e-4f;
}

engine::Routine BaseScriptAnim::Co_Scale(engine::Ref<engine::Transform> t, Vector3 from, Vector3 to,
                                         float time) {
    for (float p = 0;;) {
        // The parameter `time` hides the clock's accessor, hence `this->`. A frame of 1/60 s in a
        // 0.5 s tween adds 1/30.
        p += this->time().deltaTime / time;
        // Checked after each wait and before the write, since the target may have been destroyed
        // in between.
        if (!t) co_return;
        t->SetLocalScale(p >= kDone ? to : engine::Lerp(from, to, p));
        if (p >= kDone) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine BaseScriptAnim::Co_Move(engine::Ref<engine::Transform> t, Vector3 from, Vector3 to,
                                        float time) {
    for (float p = 0;;) {
        p += this->time().deltaTime / time;
        if (!t) co_return;
        t->SetLocalPosition(p >= kDone ? to : engine::Lerp(from, to, p));
        if (p >= kDone) co_return;
        co_await engine::NextFrame{};
    }
}

// Moves the anchored position instead of the local one. Halfway from (0, 0) to (100, 0) it gives
// (50, 0).
engine::Routine BaseScriptAnim::Co_MoveUI(engine::Ref<engine::RectTransform> t, Vector2 from, Vector2 to,
                                          float time) {
    for (float p = 0;;) {
        p += this->time().deltaTime / time;
        if (!t) co_return;
        const float k = p >= kDone ? 1 : p;
        t->SetAnchoredPosition(from + (to - from) * k);
        if (p >= kDone) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine BaseScriptAnim::Co_Fade(engine::Ref<engine::UIImage> img, float from, float to, float time) {
    for (float p = 0;;) {
        p += this->time().deltaTime / time;
        if (!img) co_return;
        // Only alpha is written, so colour changes made by others during the fade survive.
        img->color.a = p >= kDone ? to : from + (to - from) * p;
        if (p >= kDone) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine BaseScriptAnim::Co_Shake(engine::Ref<engine::Transform> t, float time) {
    if (!t) co_return;
    // Each swing is measured from this position, not from the previous frame's, so the target does
    // not drift and can be put back at the end.
    const Vector3 rest = t->localPosition();
    for (float p = 0;;) {
        p += this->time().deltaTime / time;
        if (!t) co_return;
        if (p >= kDone) {
            t->SetLocalPosition(rest);
            co_return;
        }
        // The phase comes from the game clock, not from the progress, so the rhythm is the same
        // for any duration.
        const float swing = 8 * std::sin(60 * this->time().time);
        // Sideways means along the target's own rotated x axis.
        t->SetLocalPosition(rest + t->localRotation() * Vector3::right() * swing);
        co_await engine::NextFrame{};
    }
}
