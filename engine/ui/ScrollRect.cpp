/*
 * Scrolls by changing the content's anchored position. Bounds measures content and viewport on the
 * canvas, so the two compare even under different parents, and MoveContent turns a canvas distance
 * into the content's parent plane. ScrollBy and SetNormalizedPosition both move first and then
 * call Clamp, which measures again and pulls the content back over any gap.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& contentRect, Rect& viewRect) const {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return false;
    contentRect = c->canvasRect();
    viewRect = v->canvasRect();
    return true;
}

void ScrollRect::MoveContent(Vector2 d) {
    RectTransform* c = content.get();
    if (!c || (d.x == 0 && d.y == 0)) return;
    // A canvas distance becomes a distance in the content's parent plane.
    Affine2D parentToCanvas;
    if (Transform* p = c->transform().parent()) {
        if (auto* prt = p->gameObject().GetComponent<RectTransform>()) parentToCanvas = prt->LocalToCanvas();
    }
    Affine2D inv;
    Vector2 local = d;
    // A distance has no origin, so the translation is left out: under a parent scaled by 2, 40
    // canvas units become 20. If the map can't be inverted, the distance is used unchanged.
    if (parentToCanvas.Invert(inv)) local = inv.ApplyVector(d);
    c->SetAnchoredPosition(c->anchoredPosition() + local);
}

void ScrollRect::Clamp() {
    Rect cr, vr;
    if (!clamped || !Bounds(cr, vr)) return;
    Vector2 fix{0, 0};
    if (horizontal) {
        if (cr.width <= vr.width)
            fix.x = vr.x - cr.x;  // rest at the left edge
        else if (cr.x > vr.x)
            fix.x = vr.x - cr.x;
        else if (cr.x + cr.width < vr.x + vr.width)
            fix.x = vr.x + vr.width - (cr.x + cr.width);
    }
    if (vertical) {
        // With y pointing up, the top edge is y + height. Content 1000 high at y = 30, in a view
        // 400 high at y = 0, leaves a gap of 30 below, so the fix is -30.
        float ctop = cr.y + cr.height, vtop = vr.y + vr.height;
        if (cr.height <= vr.height)
            fix.y = vtop - ctop;  // rest at the top edge
        else if (ctop < vtop)
            fix.y = vtop - ctop;
        else if (cr.y > vr.y)
            fix.y = vr.y - cr.y;
    }
    MoveContent(fix);
}

void ScrollRect::ScrollBy(Vector2 d) {
    MoveContent({horizontal ? d.x : 0, vertical ? d.y : 0});
    Clamp();
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect cr, vr;
    if (!Bounds(cr, vr)) return {};
    Vector2 out{0, 0};
    float spanX = cr.width - vr.width, spanY = cr.height - vr.height;
    if (spanX > 1e-3f) out.x = std::clamp((vr.x - cr.x) / spanX, 0.0f, 1.0f);
    // Content 1000 high in a view 400 high has a span of 600: its bottom 600 below the view's
    // gives 1, the bottoms level gives 0.
    if (spanY > 1e-3f) out.y = std::clamp((vr.y - cr.y) / spanY, 0.0f, 1.0f);
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    Rect cr, vr;
    if (!Bounds(cr, vr)) return;
    Vector2 d{0, 0};
    float spanX = cr.width - vr.width, spanY = cr.height - vr.height;
    // Solves normalizedPosition for the content's edge, then subtracts where that edge is now.
    if (horizontal && spanX > 1e-3f) d.x = (vr.x - std::clamp(p.x, 0.0f, 1.0f) * spanX) - cr.x;
    if (vertical && spanY > 1e-3f) d.y = (vr.y - std::clamp(p.y, 0.0f, 1.0f) * spanY) - cr.y;
    MoveContent(d);
    Clamp();
}

}  // namespace engine
