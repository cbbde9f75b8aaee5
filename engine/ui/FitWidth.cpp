/*
 * Sets the element's scale from its own width and the room its parent leaves.
 */
#include "engine/ui/FitWidth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void FitWidth::Fit() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    Transform* parent = transform().parent();
    auto* parentRt = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rt || !parentRt) return;
    const float own = rt->rect().width, room = parentRt->rect().width - 2 * margin;
    if (own <= 0 || room <= 0) return;
    // An 800 wide element in a 432 wide parent has 400 of room at margin 16 and gets 0.5.
    const float s = std::clamp(room / own, 0.1f, 1.0f);
    if (std::abs(transform().localScale().x - s) > 1e-4f) transform().SetLocalScale({s, s, 1});
}

}  // namespace engine
