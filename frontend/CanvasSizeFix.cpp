/*
 * Sizes its object to the canvas size worked out from the screen's pixels, adding a RectTransform
 * first if there is none.
 */
#include "frontend/CanvasSizeFix.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

void CanvasSizeFix::Awake() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) rt = gameObject().AddComponent<engine::RectTransform>();
    rt->SetSizeWithCurrentAnchors(engine::Canvas::CanvasSizeFor(engine::EventSystem::ScreenPixels(world())));
}
