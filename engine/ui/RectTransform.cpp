/*
 * Turns anchors, pivot, size delta and the Transform's local pose into a rectangle and a map to
 * canvas units. Resolve climbs the parents up to a root canvas and, on the way back down, places
 * one level at a time with PlaceInParent. The rectangle and map queries run that climb afresh on
 * each call, so a change to an ancestor shows at the next query, at a cost that grows with depth.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The placement of `obj` and its map to canvas units; false when no canvas holds it.
bool Resolve(const GameObject& obj, Rect& rectOut, Affine2D& toCanvas) {
    // The climb ends here: the canvas rectangle is centred on its own origin, and the map shifts
    // it by half its size so that its bottom-left corner lands on (0, 0).
    if (Canvas* c = obj.GetComponent<Canvas>(); c && c->isRootCanvas()) {
        Vector2 size = c->canvasSize();
        rectOut = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        toCanvas = Affine2D::Translate({size.x * 0.5f, size.y * 0.5f});
        return true;
    }
    const Transform* parent = obj.transform().parent();
    if (!parent) return false;
    Rect parentRect;
    Affine2D parentToCanvas;
    if (!Resolve(parent->gameObject(), parentRect, parentToCanvas)) return false;
    ElementPlacement p = PlaceInParent(parentRect, obj.GetComponent<RectTransform>(), obj.transform());
    rectOut = p.rect;
    // The element's own map applies first, then the parent's; swapped, an ancestor's scale or turn
    // would not carry its children along.
    toCanvas = parentToCanvas * p.toParent;
    return true;
}

}  // namespace

ElementPlacement PlaceInParent(const Rect& parentRect, const RectTransform* rt, const Transform& t) {
    Vector2 aMin{0, 0}, aMax{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{0, 0};
    if (rt) {
        aMin = rt->anchorMin;
        aMax = rt->anchorMax;
        pivot = rt->pivot;
        sizeDelta = rt->sizeDelta;
    }
    Vector3 lp = t.localPosition();
    Vector2 lo{parentRect.x + aMin.x * parentRect.width, parentRect.y + aMin.y * parentRect.height};
    Vector2 hi{parentRect.x + aMax.x * parentRect.width, parentRect.y + aMax.y * parentRect.height};
    // The span between the anchors adds to the size delta: in a parent 800 wide, anchors at 0 and
    // 1 with a delta of -20 give 780, while anchors together leave just the delta.
    Vector2 size{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
    Vector2 reference{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    Vector2 pivotPos{reference.x + lp.x, reference.y + lp.y};
    ElementPlacement out;
    out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    out.toParent =
        Affine2D::Translate(pivotPos) * Affine2D::FromRotationScale(t.localRotation(), t.localScale());
    return out;
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector3 lp = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, lp.z});
}

void RectTransform::SetAnchorPoint(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

// The offset is worked out from the current pivot, so set the pivot before calling this. With
// margins left 10 and right 30, pivot 0.5 and a parent 200 wide, the delta is -40 and the offset
// -10: the element is 160 wide and runs from 10 to 170.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot's place between the margins.
    Vector2 offset{left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
    SetAnchoredPosition(offset);
}

void RectTransform::SetSizeWithCurrentAnchors(Vector2 size) {
    Rect now = rect();
    // Only the difference is added, which leaves the anchors' span out of it: a width of 780 with
    // delta -20, asked to be 700, gets delta -100.
    sizeDelta = {sizeDelta.x + size.x - now.width, sizeDelta.y + size.y - now.height};
}

Rect RectTransform::rect() const {
    Rect r;
    Affine2D m;
    if (Resolve(gameObject(), r, m)) return r;
    // Outside any canvas: the anchors collapse onto a point.
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

Affine2D RectTransform::LocalToCanvas() const {
    Rect r;
    Affine2D m;
    if (Resolve(gameObject(), r, m)) return m;
    return {};
}

Rect RectTransform::canvasRect() const {
    Rect r;
    Affine2D m;
    if (!Resolve(gameObject(), r, m)) return rect();
    return PointBounds(RectCorners(m, r));
}

Canvas* RectTransform::rootCanvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) return c;
    return nullptr;
}

}  // namespace engine
