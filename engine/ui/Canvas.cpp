#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Vector2 Canvas::CanvasSizeFor(Vector2 screen) {
    if (screen.y <= 0) return {kReferenceHeight, kReferenceHeight};
    return {kReferenceHeight * screen.x / screen.y, kReferenceHeight};
}

Vector2 Canvas::canvasSize() const { return CanvasSizeFor(EventSystem::ScreenPixels(world())); }

float Canvas::scaleFactor() const { return EventSystem::ScreenPixels(world()).y / kReferenceHeight; }

}  // namespace engine
