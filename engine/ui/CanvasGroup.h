#pragma once
// Fades and locks a whole branch of the interface: its alpha multiplies the
// alpha of everything under it, and switching off `interactable` or
// `blocksRaycasts` does so for the whole branch. Groups nest: the values met
// on the way down from the canvas combine (alphas multiply, flags AND),
// unless a group ignores the groups above it.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// What the groups above (and on) an object add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // `g` applied below this state (g may be null or disabled: no change).
    GroupState Under(const CanvasGroup* g) const {
        if (!g || !g->enabled()) return *this;
        GroupState base = g->ignoreParentGroups ? GroupState{} : *this;
        return {base.alpha * g->alpha, base.interactable && g->interactable,
                base.blocksRaycasts && g->blocksRaycasts};
    }
};

}  // namespace engine
