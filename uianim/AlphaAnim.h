#pragma once
// Fades a whole panel through its canvas group, a tenth of the way each
// frame (ten frames, paused or not). A fade-out with changeActive switches
// the panel off at its end; a fade-in with changeActive switches an inactive
// panel on first, so that the pair can hide and show it.
#include "engine/core/Behaviour.h"

namespace engine {
class CanvasGroup;
}

class AlphaAnim : public engine::Behaviour {
public:
    // The panel's group; when unset, the group on this object is taken.
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    bool m_ChangeActiveOnEnd = false;

    void StartFadeIn(bool changeActive);
    void StartFadeOut(bool changeActive);
    // A fade cut short by the panel going inactive ends at its final alpha.
    void OnDisable() override;

private:
    engine::CanvasGroup* Group();
    engine::Routine Co_FadeIn();
    engine::Routine Co_FadeOut();
    engine::RoutineHandle fade_;
    float endAlpha_ = 1;
    bool warned_ = false;
};
