/*
 * Works out a canvas's size and scale from the screen's pixels with the height as the fixed side:
 * a 1280 x 720 screen gives 1600 x 900 units at a scale of 0.8.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Vector2 Canvas::CanvasSizeFor(Vector2 screen) {
    // A screen without height yields a square instead of a division by zero.
    if (screen.y <= 0) return {kReferenceHeight, kReferenceHeight};
    return {kReferenceHeight * screen.x / screen.y, kReferenceHeight};
}

Vector2 Canvas::screenPixels() const {
    const World& w = world();
    if (eventsVersion_ != w.hierarchyVersion()) {
        events_ = EventSystem::Find(w);
        eventsVersion_ = w.hierarchyVersion();
    }
    const EventSystem* es = events_.get();
    // With no event system, the static ScreenPixels supplies the default size.
    return es ? es->screenPixels : EventSystem::ScreenPixels(w);
}

Vector2 Canvas::canvasSize() const { return CanvasSizeFor(screenPixels()); }

float Canvas::scaleFactor() const { return screenPixels().y / kReferenceHeight; }

}  // namespace engine
