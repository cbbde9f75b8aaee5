/*
 * Builds the frame's snapshot of the interface and turns it into quads. BuildUIFrame rebuilds the
 * layouts of the enabled root canvases, then walks each tree with a Walker that hands placement,
 * group state and clip down from parent to child; button tints are filled in after the walks and
 * the batches are sorted last. BuildDrawList reads the result forwards and Raycast reads it
 * backwards, so the element drawn last is asked first. Elements hold plain Graphic pointers, so a
 * frame must not outlive the objects it was built from.
 */
#include "engine/ui/UITree.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// One walker serves all root canvases of a frame, so a button's tint reaches its target graphic
// even under another canvas.
struct Walker {
    UIFrame& frame;
    // Keyed by the target graphic: when several enabled buttons share a target, the one visited
    // last wins.
    std::unordered_map<const Graphic*, Color> tints;
    // Indices rather than pointers, because both vectors grow during the walk and may move their
    // contents.
    std::vector<std::pair<size_t, size_t>> elementsToTint;  // (batch, element)

    // What an object inherits. Visit copies it for each object, so a mask or group affects its own
    // subtree and not its siblings.
    struct Path {
        Affine2D toScreen;
        Rect rect;
        GroupState group;
        bool clipped = false;
        Rect clip;
        size_t batch = 0;
    };

    // The returned index stays valid during the walk because batches are only appended; the final
    // sort ends that.
    size_t NewBatch(Canvas* c) {
        frame.canvases.push_back({c, c->sortingOrder, {}});
        return frame.canvases.size() - 1;
    }

    // Returning early drops the whole subtree, so children of an inactive object or a disabled
    // canvas are not collected. A root canvas skips the placement step, since VisitRootCanvas has
    // already set its rectangle and transform.
    void Visit(GameObject& obj, const Path& parent, bool isRootCanvas) {
        if (!obj.activeSelf() || obj.destroyed()) return;
        Path here = parent;
        Canvas* canvas = obj.GetComponent<Canvas>();
        if (canvas && !canvas->enabled()) return;
        if (!isRootCanvas) {
            ElementPlacement p =
                PlaceInParent(parent.rect, obj.GetComponent<RectTransform>(), obj.transform());
            // The parent's transform stands on the left: a point goes to the parent's plane first
            // and from there to the screen.
            here.toScreen = parent.toScreen * p.toParent;
            here.rect = p.rect;
            // Such a nested canvas can be sorted apart from its parent, yet still inherits the
            // clip and groups above it. Without overrideSorting its elements stay in the parent's
            // batch.
            if (canvas && canvas->overrideSorting) here.batch = NewBatch(canvas);
        }
        here.group = parent.group.Under(obj.GetComponent<CanvasGroup>());
        if (Graphic* g = obj.GetComponent<Graphic>(); g && g->enabled()) {
            // Added before the mask below is applied and before the children are visited: a mask
            // does not clip its own graphic, and a parent is drawn beneath its children.
            frame.canvases[here.batch].elements.push_back(
                {g, here.toScreen, here.rect, here.group, here.clipped, here.clip, Color::white()});
            elementsToTint.emplace_back(here.batch, frame.canvases[here.batch].elements.size() - 1);
        }
        if (Button* b = obj.GetComponent<Button>(); b && b->enabled())
            if (Graphic* t = b->target()) tints[t] = b->StateTint(here.group.interactable);
        // The clip is an upright screen rectangle, so a turned mask clips to its bounds: a 100 x
        // 100 pixel mask turned by 45 degrees lets through about 141 x 141. Nested masks narrow
        // the clip to the common part.
        if (auto* mask = obj.GetComponent<RectMask2D>(); mask && mask->enabled()) {
            Rect r = PointBounds(RectCorners(here.toScreen, here.rect));
            here.clip = here.clipped ? IntersectRects(here.clip, r) : r;
            here.clipped = true;
        }
        for (Transform* c : obj.transform().children()) Visit(c->gameObject(), here, false);
    }

    // The canvas plane has its origin in the middle, so it is shifted by half its size and then
    // scaled to pixels. With a reference height of 900 and a canvas of 1600 x 900 on a 1920 x 1080
    // screen, the scale is 1.2 and the origin lands on (960, 540).
    void VisitRootCanvas(Canvas& canvas) {
        Path root;
        Vector2 size = Canvas::CanvasSizeFor(frame.screen);
        float scale = frame.screen.y / Canvas::kReferenceHeight;
        root.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        root.toScreen = Affine2D::Scale({scale, scale}) * Affine2D::Translate({size.x * 0.5f, size.y * 0.5f});
        root.batch = NewBatch(&canvas);
        // The overlay's rectangle is the screen; code that asks the canvas's
        // RectTransform for its size gets it.
        if (auto* rt = canvas.gameObject().GetComponent<RectTransform>()) {
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
            rt->sizeDelta = size;
        }
        Visit(canvas.gameObject(), root, true);
    }
};

// The root canvases under `obj` (the first canvas down each branch of
// active objects, enabled or not), in hierarchy order.
void FindRootCanvases(GameObject& obj, std::vector<Canvas*>& out) {
    if (!obj.activeSelf() || obj.destroyed()) return;
    // The search stops here; Visit handles canvases nested deeper. Disabled ones are kept because
    // BuildUIFrame tests enabled() in each frame, outside the cache.
    if (Canvas* c = obj.GetComponent<Canvas>()) {
        out.push_back(c);
        return;
    }
    for (Transform* ch : obj.transform().children()) FindRootCanvases(ch->gameObject(), out);
}

}  // namespace

const std::vector<Canvas*>& RootCanvases(World& world, RootCanvasCache& cache) {
    // The cached pointers are not owned and are not checked again while the version matches, so
    // removing a canvas has to change the hierarchy version.
    if (cache.hierarchyVersion != world.hierarchyVersion()) {
        cache.canvases.clear();
        for (GameObject* r : world.RootObjects()) FindRootCanvases(*r, cache.canvases);
        cache.hierarchyVersion = world.hierarchyVersion();
    }
    return cache.canvases;
}

UIFrame BuildUIFrame(World& world, Vector2 screenPixels, RootCanvasCache* cache) {
    UIFrame frame;
    frame.screen = screenPixels;
    RootCanvasCache local;
    std::vector<Canvas*> canvases;
    for (Canvas* c : RootCanvases(world, cache ? *cache : local))
        if (c->enabled()) canvases.push_back(c);
    // Layouts come before the walk, which copies placements into the frame; a later change would
    // not show in it.
    for (Canvas* c : canvases) RebuildLayouts(c->gameObject());
    Walker w{frame, {}, {}};
    for (Canvas* c : canvases) w.VisitRootCanvas(*c);
    // This waits until all canvases are walked, as a button may come before or after its target.
    // It must also precede the sort, because the indices refer to the unsorted batches.
    for (auto [b, e] : w.elementsToTint) {
        UIElement& el = frame.canvases[b].elements[e];
        if (auto it = w.tints.find(el.graphic); it != w.tints.end()) el.tint = it->second;
    }
    // Stability keeps the walk's order on ties: batches with orders 0, 5, 0 come out as first,
    // third, second.
    std::stable_sort(
        frame.canvases.begin(), frame.canvases.end(),
        [](const UICanvasBatch& a, const UICanvasBatch& b) { return a.sortingOrder < b.sortingOrder; });
    return frame;
}

bool UIFrame::Contains(const UIElement& e, Vector2 p) const {
    if (e.clipped && !e.clip.Contains(p)) return false;
    // Thinner than half a pixel on screen (an element turned edge-on): nothing to touch.
    const Affine2D& m = e.toScreen;
    // (a, b) and (c, d) are the element's unit axes on screen, so their lengths times the size
    // give pixels: a width of 100 at scale 0.004 is 0.4 pixels and is refused.
    if (std::hypot(m.a, m.b) * e.rect.width < 0.5f || std::hypot(m.c, m.d) * e.rect.height < 0.5f)
        return false;
    Affine2D inv;
    if (!e.toScreen.Invert(inv)) return false;
    Vector2 local = inv.Apply(p);
    const Rect& r = e.rect;
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

// A group that does not block raycasts lets the press through to what lies beneath. The result
// points into this frame and is valid only while its batches are unchanged.
const UIElement* UIFrame::Raycast(Vector2 p) const {
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c)
        for (auto e = c->elements.rbegin(); e != c->elements.rend(); ++e)
            if (e->graphic->raycastTarget && e->group.blocksRaycasts && Contains(*e, p)) return &*e;
    return nullptr;
}

namespace {

// An element whose rectangle lies far outside its clip (a list entry
// scrolled out of view) draws nothing: it is not populated, so that its
// pictures are not painted nor its glyphs made before it comes into view.
// The margin of its own size keeps a text that runs out of its rectangle.
bool FarOutsideClip(const UIElement& e) {
    if (!e.clipped) return false;
    const Rect b = PointBounds(RectCorners(e.toScreen, e.rect));
    // The larger side serves as margin in both directions: a 200 x 50 entry is skipped once it
    // lies at least 200 pixels beyond an edge of the clip.
    const float m = std::max(b.width, b.height);
    const Rect& c = e.clip;
    return b.x + b.width + m <= c.x || b.x - m >= c.x + c.width || b.y + b.height + m <= c.y ||
           b.y - m >= c.y + c.height;
}

}  // namespace

void BuildDrawList(const UIFrame& frame, UIDrawList& out) {
    std::vector<LocalQuad> locals;
    for (const UICanvasBatch& batch : frame.canvases)
        for (const UIElement& e : batch.elements) {
            if (e.group.alpha <= 0 || FarOutsideClip(e)) continue;
            locals.clear();
            // The square root of the area scale gives one figure for uneven scales: 2 by 0.5 gives
            // 1. The absolute value covers mirrored elements, whose determinant is negative.
            float pixelsPerUnit = std::sqrt(std::fabs(e.toScreen.Determinant()));
            e.graphic->Populate(e.rect, pixelsPerUnit, locals);
            for (const LocalQuad& lq : locals) {
                UIQuad q;
                q.texture = lq.texture;
                for (int i = 0; i < 4; ++i) q.corners[i] = e.toScreen.Apply(lq.corners[i]);
                q.uvs = lq.uvs;
                q.radial = lq.radial;
                // The group's alpha fades only the alpha channel: a quad at 0.5 with a white tint
                // in a group at 0.5 ends at 0.25.
                q.color = {lq.color.r * e.tint.r, lq.color.g * e.tint.g, lq.color.b * e.tint.b,
                           lq.color.a * e.tint.a * e.group.alpha};
                if (q.color.a <= 0) continue;
                q.clipped = e.clipped;
                q.clip = e.clip;
                out.quads.push_back(std::move(q));
            }
        }
}

// Groups are gathered from the object upwards, then applied from the outermost inwards, the order
// in which Visit combines them.
GroupState GroupStateOf(const GameObject& obj) {
    std::vector<const CanvasGroup*> groups;
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (auto* g = t->gameObject().GetComponent<CanvasGroup>()) groups.push_back(g);
    GroupState s;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) s = s.Under(*it);
    return s;
}

}  // namespace engine
