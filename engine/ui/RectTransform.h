#pragma once
// Where an interface element sits inside its parent's rectangle: anchors
// (fractions of the parent's rectangle), a pivot (fraction of its own),
// the anchored position and the size delta, all in canvas units.
//
// The anchored position is the Transform's local position (x, y), so the
// animation behaviours that move, scale and turn the Transform move the
// element; local scale and rotation act about the pivot. An object inside a
// canvas without a RectTransform fills its parent's rectangle.
#include "engine/core/Component.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    // Anchors together at one point of the parent, with a fixed size.
    void SetAnchorPoint(Vector2 anchor, Vector2 size, Vector2 position = {});
    // Anchors on the parent's corners: the element follows the parent's size,
    // inset by the given margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Grows or shrinks the size delta so that the element is this big in its parent.
    void SetSizeWithCurrentAnchors(Vector2 size);

    // The element's rectangle in its own plane (origin at the pivot).
    Rect rect() const;
    // From the element's plane to its canvas (origin bottom-left, 900 units high).
    Affine2D LocalToCanvas() const;
    // The axis-aligned bounds of the element on its canvas.
    Rect canvasRect() const;
    // The root canvas the element is drawn on, or nullptr.
    Canvas* rootCanvas() const;
};

// The placement of one element in its parent, as the layout resolves it.
struct ElementPlacement {
    Rect rect;          // in the element's own plane
    Affine2D toParent;  // element plane -> parent plane
};
// `rt` may be null (an object without a RectTransform fills its parent).
ElementPlacement PlaceInParent(const Rect& parentRect, const RectTransform* rt, const Transform& t);

}  // namespace engine
