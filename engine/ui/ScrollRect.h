#pragma once
// A scroll view: dragging inside it, or turning the wheel over it, moves its
// content rectangle within the viewport (vertically, horizontally or both).
// With `clamped` the content never leaves a gap inside the viewport; content
// smaller than the viewport rests against its top (and left) edge.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: the scroll view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    bool clamped = true;
    float scrollSensitivity = 40;  // canvas units per wheel step

    // Moves the content by a distance in canvas units (drags and wheel turns come here).
    void ScrollBy(Vector2 canvasDelta);
    // A wheel turn: +y scrolls the content down (shows what is above).
    void OnScroll(Vector2 wheel) { ScrollBy({-wheel.x * scrollSensitivity, -wheel.y * scrollSensitivity}); }

    // 0..1 along each axis where the content can move: x 0 at the left end,
    // y 1 at the top (as a list starts). 0 on an axis with nothing to scroll.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);

private:
    RectTransform* View() const;
    // Content and viewport bounds on the canvas.
    bool Bounds(Rect& contentRect, Rect& viewRect) const;
    void MoveContent(Vector2 canvasDelta);
    void Clamp();
};

}  // namespace engine
