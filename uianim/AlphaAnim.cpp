/*
 * Steps a canvas group's alpha by counting frames, not time. Both entry points find the group,
 * stop the fade in progress, note the final alpha in endAlpha_ and start a coroutine; if none
 * starts, that alpha is set at once. OnDisable uses endAlpha_ to complete an interrupted fade.
 */
#include "uianim/AlphaAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "uianim/AnimWarning.h"

engine::CanvasGroup* AlphaAnim::Group() {
    if (!m_CanvasGroup) m_CanvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (!m_CanvasGroup) WarnOnce(*this, warned_, "AlphaAnim", "has no canvas group to fade");
    return m_CanvasGroup.get();
}

void AlphaAnim::StartFadeIn(bool changeActive) {
    m_ChangeActiveOnEnd = changeActive;
    if (!Group()) return;
    // Two fades running together would both write the alpha.
    StopCoroutine(fade_);
    // Must come before StartCoroutine, which needs an active owner.
    if (changeActive && !gameObject().activeSelf()) gameObject().SetActive(true);
    endAlpha_ = 1;
    fade_ = StartCoroutine(Co_FadeIn());
    // An owner that is still inactive cannot run the fade: show the panel as it ends.
    if (!fade_) m_CanvasGroup->alpha = 1;
}

void AlphaAnim::StartFadeOut(bool changeActive) {
    m_ChangeActiveOnEnd = changeActive;
    if (!Group()) return;
    StopCoroutine(fade_);
    endAlpha_ = 0;
    fade_ = StartCoroutine(Co_FadeOut());
    if (!fade_) m_CanvasGroup->alpha = 0;
}

void AlphaAnim::OnDisable() {
    // After a finished fade the alpha is left as it is.
    if (!IsRunning(fade_)) return;
    StopCoroutine(fade_);
    fade_ = {};
    if (engine::CanvasGroup* g = m_CanvasGroup.get()) g->alpha = endAlpha_;
}

engine::Routine AlphaAnim::Co_FadeIn() {
    engine::Ref<engine::CanvasGroup> group = m_CanvasGroup;
    group->alpha = 0;
    co_await engine::NextFrame{};
    // The group can be destroyed during any wait, so it is tested after each one.
    if (!group) co_return;
    group->alpha = 0.1f;
    while (group->alpha < 1) {
        co_await engine::NextFrame{};
        if (!group) co_return;
        group->alpha += 0.1f;
    }
    group->alpha = 1;
}

engine::Routine AlphaAnim::Co_FadeOut() {
    engine::Ref<engine::CanvasGroup> group = m_CanvasGroup;
    group->alpha = 1;
    co_await engine::NextFrame{};
    if (!group) co_return;
    group->alpha = 0.9f;
    while (group->alpha > 0) {
        co_await engine::NextFrame{};
        if (!group) co_return;
        group->alpha -= 0.1f;
    }
    // Removes the rounding left by repeated steps of 0.1.
    group->alpha = 0;
    fade_ = {};  // finished: switching off below is no interruption
    if (m_ChangeActiveOnEnd) gameObject().SetActive(false);
}
