#pragma once
// A root of interface elements drawn in sorting order (higher on top). A
// canvas with no canvas above it is a screen overlay: its rectangle is the
// whole screen in canvas units, 900 high and 900 x width / height wide,
// whatever its Transform says. A canvas inside another one is laid out as an
// ordinary element and draws with its parent unless it overrides the sorting.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class EventSystem;

class Canvas : public Component {
public:
    static constexpr float kReferenceHeight = 900.0f;

    int sortingOrder = 0;
    // For a canvas inside another: draw as a canvas of its own at sortingOrder.
    bool overrideSorting = false;

    bool isRootCanvas() const;
    // Draws in its own batch (a root canvas, or a nested one that overrides the sorting).
    bool drawsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    // The canvas's size in canvas units for the current screen.
    Vector2 canvasSize() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;

    static Vector2 CanvasSizeFor(Vector2 screenPixels);

private:
    // The screen size, through the scene's event system as last found (found
    // again when the hierarchy changes): layouts ask for it many times a frame.
    Vector2 screenPixels() const;
    mutable Ref<EventSystem> events_;
    mutable uint64_t eventsVersion_ = 0;
};

}  // namespace engine
