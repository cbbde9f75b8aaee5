#pragma once
// A snapshot of the interface for one frame: every drawn element of every
// canvas, placed on the screen, in draw order. Drawing and pointer hit-tests
// both read it, so what takes a press is exactly what is seen on top.
//
// Order: canvases by sorting order (ties: the one met first in the
// hierarchy draws first); inside a canvas, parents before children and
// children in order. The topmost element is the last one drawn.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Graphic;
class World;

struct UIElement {
    Graphic* graphic = nullptr;
    Affine2D toScreen;  // element plane -> screen pixels
    Rect rect;          // in the element plane
    GroupState group;
    bool clipped = false;
    Rect clip;                    // screen pixels
    Color tint = Color::white();  // of the button that targets this graphic
};

struct UICanvasBatch {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<UIElement> elements;
};

struct UIFrame {
    Vector2 screen;
    std::vector<UICanvasBatch> canvases;  // in draw order

    // The topmost element that takes presses at a screen point, or nullptr.
    const UIElement* Raycast(Vector2 screenPoint) const;
    bool Contains(const UIElement& e, Vector2 screenPoint) const;
};

// The topmost canvases of the scene as last found, kept while the world's
// hierarchy stays as it was, so that a frame does not walk the whole scene
// (character rigs, scenery) to find the few canvases.
struct RootCanvasCache {
    uint64_t hierarchyVersion = 0;
    std::vector<Canvas*> canvases;  // enabled or not
};

// The scene's topmost canvases (enabled or not), in hierarchy order, found
// again only when the hierarchy changed since the cache was filled.
const std::vector<Canvas*>& RootCanvases(World& world, RootCanvasCache& cache);

// Applies the layouts, then collects the frame (active objects, enabled
// graphics and canvases only). A cache, when given, spares the search for
// the canvases while nothing was added, moved, switched or destroyed.
UIFrame BuildUIFrame(World& world, Vector2 screenPixels, RootCanvasCache* cache = nullptr);

// Appends the frame's quads in draw order.
void BuildDrawList(const UIFrame& frame, UIDrawList& out);

// What the canvas groups above an object (and on it) add up to.
GroupState GroupStateOf(const GameObject& obj);

}  // namespace engine
