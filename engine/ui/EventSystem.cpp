/*
 * Turns each frame's touches, mouse and wheel into button presses, scrolling and hover. Process
 * runs once per frame and feeds PointerDown, PointerMove and PointerUp, which share one record per
 * pointer id in pointers_. The button and scroll view a pointer may act on are fixed when it goes
 * down; later moves only decide which of the two gets it. Hit tests go through frame(), a snapshot
 * kept for the frame. The immediate-mode textures are a separate list, valid only for the frame in
 * which they were added.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// The nearest active, enabled T on the object or its ancestors. A disabled one is passed over and
// the walk goes on upwards; a null object gives nullptr, so a Raycast result can be passed
// straight in.
template <class T>
T* InParents(GameObject* obj) {
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::Find(const World& world) { return world.FindObjectOfTypeCached<EventSystem>(); }

EventSystem& EventSystem::Ensure(World& world) {
    if (EventSystem* es = Find(world)) return *es;
    return *world.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
}

Vector2 EventSystem::ScreenPixels(const World& world) {
    const EventSystem* es = Find(world);
    return es ? es->screenPixels : kDefaultScreen;
}

const UIFrame& EventSystem::frame() {
    // Rebuilt when the stamp differs from the current frame, and Process sets it to -1 to force
    // that. The returned reference is to the member, so the next rebuild changes what a caller
    // still holds.
    if (frameBuiltAt_ != world().time.frameCount) {
        frame_ = BuildUIFrame(world(), screenPixels, &canvasCache_);
        frameBuiltAt_ = world().time.frameCount;
    }
    return frame_;
}

GameObject* EventSystem::Raycast(Vector2 p) {
    const UIElement* e = frame().Raycast(p);
    return e ? &e->graphic->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverUI(Vector2 p) { return Raycast(p) != nullptr; }

bool EventSystem::IsPointerOverUI() {
    const Input& in = world().input;
    for (const Touch& t : in.touches())
        if (IsPointerOverUI(t.position)) return true;
    // The mouse position counts only while no touch is present, the same rule Process follows.
    return in.touchCount() == 0 && IsPointerOverUI(in.mousePosition());
}

Button* EventSystem::ButtonAt(Vector2 p) { return InParents<Button>(Raycast(p)); }

// The result points into pointers_, so it must not be kept across a PointerDown or PointerUp,
// which add and erase records.
EventSystem::Pointer* EventSystem::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void EventSystem::PointerDown(int id, Vector2 p) {
    PointerUp(id, p, true);  // a lost release: forget the old press
    Pointer ptr;
    ptr.id = id;
    ptr.pressPosition = ptr.lastPosition = p;
    GameObject* hit = Raycast(p);
    // Both targets come from the same hit, so a button inside a scroll view records both;
    // PointerMove drops the button once the movement becomes a drag.
    ptr.press = InParents<Button>(hit);
    ptr.drag = InParents<ScrollRect>(hit);
    if (Button* b = ptr.press.get()) b->pressed_ = true;
    pointers_.push_back(ptr);
}

void EventSystem::PointerMove(int id, Vector2 p) {
    Pointer* ptr = Find(id);
    if (!ptr) return;
    Vector2 delta = p - ptr->lastPosition;
    ptr->lastPosition = p;
    ScrollRect* view = ptr->drag.get();
    if (view && !ptr->dragging && (p - ptr->pressPosition).magnitude() > dragThreshold) {
        ptr->dragging = true;
        // With a threshold of 10, a press at x = 100 that moves to 106 and then 112 starts the
        // drag on the second move, with a delta of 12 instead of 6.
        delta = p - ptr->pressPosition;  // the view catches up with the whole way the pointer went
        if (Button* b = ptr->press.get()) b->pressed_ = false;
        // Clearing the press means that letting go after a drag clicks nothing, even if the
        // pointer is back over the button.
        ptr->press = nullptr;
    }
    if (ptr->dragging && view) {
        // Pointer distances are in screen pixels but ScrollBy takes canvas units: on a
        // 720-pixel-high screen the scale is 0.8, so 12 pixels scroll 15 units.
        float scale = screenPixels.y / Canvas::kReferenceHeight;
        view->ScrollBy(delta / scale);
    }
    // The button looks released while the pointer is off it and held again when it returns; the
    // press itself is kept until the pointer comes up.
    if (Button* b = ptr->press.get()) b->pressed_ = ButtonAt(p) == b;
}

void EventSystem::PointerUp(int id, Vector2 p, bool cancelled) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& x) { return x.id == id; });
    if (it == pointers_.end()) return;
    // The record is copied and erased before any listener runs, so a listener finds this pointer
    // already gone and cannot upset the iterator.
    Pointer ptr = *it;
    pointers_.erase(it);
    Button* b = ptr.press.get();
    if (!b) return;
    b->pressed_ = false;
    if (cancelled || ptr.dragging || ButtonAt(p) != b) return;
    // Press checks only the button's own state, so a lock set by a canvas group has to be tested
    // here.
    if (GroupStateOf(b->gameObject()).interactable) b->Press();
}

void EventSystem::UpdateHover() {
    const Input& in = world().input;
    // A still mouse over an unchanged interface hovers what it hovered: the
    // hit-test frame (a walk of every interface object) is not built again.
    const uint64_t version = world().hierarchyVersion();
    if (in.touchCount() == 0 && in.mousePosition() == hoverMouse_ && version == hoverVersion_) return;
    hoverMouse_ = in.mousePosition();
    hoverVersion_ = version;
    // With a finger down nothing is hovered, and the button hovered before is cleared below.
    Button* now = in.touchCount() == 0 ? ButtonAt(in.mousePosition()) : nullptr;
    if (Button* old = hovered_.get(); old && old != now) old->hovered_ = false;
    if (now) now->hovered_ = true;
    hovered_ = now;
}

void EventSystem::Process() {
    const int f = world().time.frameCount;
    if (processedAt_ == f) return;
    processedAt_ = f;
    frameBuiltAt_ = -1;  // the layout and hit-test see this frame's interface
    const Input& in = world().input;
    // Touches first; the mouse only when no finger is down (a phone's
    // backend may report a tap as both).
    for (const Touch& t : in.touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                PointerDown(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                PointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                // The last stretch is applied as a move first, so a finger that crosses the drag
                // threshold in its final event scrolls and does not click.
                PointerMove(t.fingerId, t.position);
                PointerUp(t.fingerId, t.position, false);
                break;
            case TouchPhase::Canceled:
                PointerUp(t.fingerId, t.position, true);
                break;
        }
    }
    if (in.touchCount() == 0) {
        Vector2 m = in.mousePosition();
        if (in.GetMouseButtonDown(0)) PointerDown(-1, m);
        // A press made just above has already stored m as its last position, so it causes no extra
        // move.
        if (Pointer* ptr = Find(-1); ptr && !(ptr->lastPosition == m)) PointerMove(-1, m);
        if (in.GetMouseButtonUp(0)) PointerUp(-1, m, false);
    }
    if (wheel_.x != 0 || wheel_.y != 0) {
        if (ScrollRect* view = InParents<ScrollRect>(Raycast(in.mousePosition()))) view->OnScroll(wheel_);
        // Cleared even when no scroll view was under the mouse, so old turns are not applied to a
        // later one.
        wheel_ = {};
    }
    if (world().presentation) UpdateHover();  // a hover is only seen
}

void EventSystem::DrawTexture(const Rect& r, const std::string& texture, Color tint) {
    const int f = world().time.frameCount;
    if (immediateFrame_ != f) {
        immediate_.clear();
        immediateFrame_ = f;
    }
    immediate_.push_back({r, texture, tint});
}

std::vector<UIQuad> EventSystem::immediateQuads() const {
    std::vector<UIQuad> out;
    // The list is emptied only by the next DrawTexture, so in a frame without one it may still
    // hold older entries.
    if (immediateFrame_ != world().time.frameCount) return out;
    for (const ImmediateTexture& it : immediate_) {
        // Top-left origin to the bottom-left one of the screen.
        const Rect& r = it.topLeftRect;
        // On a 720-pixel-high screen, a rectangle 10 from the top and 50 high gets its bottom edge
        // at 720 - 10 - 50 = 660.
        Rect s{r.x, screenPixels.y - r.y - r.height, r.width, r.height};
        LocalQuad lq = MakeLocalQuad(s, {0, 0, 1, 1}, it.tint, it.texture);
        UIQuad q;
        q.texture = lq.texture;
        q.corners = lq.corners;
        q.uvs = lq.uvs;
        q.color = it.tint;
        out.push_back(std::move(q));
    }
    return out;
}

}  // namespace engine
