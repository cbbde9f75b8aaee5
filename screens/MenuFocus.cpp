/*
 * Moves a focus among the buttons of the open screens by keyboard and pad, and draws a ring round
 * it. Update turns each frame's input into Move, PressFocused or Back. These call Collect for a
 * snapshot of the buttons that can be reached on one screen, then Settle, which turns the stored
 * focus into an index into that snapshot. An index holds only for the snapshot it came from, so a
 * new Collect needs a new Settle. SetFocus stores the focused button and each screen's last one,
 * and the focus outlives a hidden ring.
 */
#include "screens/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITree.h"
#include "screens/FocusRules.h"
#include "screens/UIMessageBox.h"
#include "screens/UISystem.h"

using engine::Button;
using engine::GameObject;
using engine::GamepadButton;
using engine::KeyCode;
using engine::Rect;
using engine::Vector2;

namespace UI {

namespace {

// Climbs from a graphic to the nearest active button, so a hit on a label or icon inside a button
// counts as that button. An inactive button on the way is passed over and the climb goes on.
Button* ButtonAbove(GameObject* obj) {
    for (engine::Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
        if (Button* b = t->gameObject().GetComponent<Button>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

Rect ScreenBounds(const engine::UIElement& e) {
    return engine::PointBounds(engine::RectCorners(e.toScreen, e.rect));
}

// Rectangles that do not meet give a width or height of zero, not a negative one. Spans 0 to 100
// and 80 to 200 give a start of 80 and a length of 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Vector2 Middle(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// With lists nested in one another the innermost active one is returned.
engine::ScrollRect* ScrollAbove(GameObject& obj) {
    for (engine::Transform* t = &obj.transform(); t; t = t->parent())
        if (auto* s = t->gameObject().GetComponent<engine::ScrollRect>(); s && s->isActiveAndEnabled())
            return s;
    return nullptr;
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Under(const GameObject& obj, const GameObject& root) {
    for (const engine::Transform* t = &obj.transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

// A screen with no canvas in it ranks as order 0.
int SortingOrder(GameObject& screen) {
    auto* canvas = screen.GetComponentInChildren<engine::Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

// Has the screen a button that could take presses, wherever it is drawn?
bool HasLiveButton(GameObject& screen) {
    std::vector<Button*> buttons;
    screen.GetComponentsInChildren<Button>(buttons);
    for (Button* b : buttons)
        if (b->isActiveAndEnabled() && b->interactable && engine::GroupStateOf(b->gameObject()).interactable)
            return true;
    return false;
}

// What a button shows on the screen: the element of its own object, else
// the elements under it together; and whether its groups let it be pressed.
struct Placement {
    Rect rect;
    // Set once the button's own graphic is met; its children's graphics then no longer change
    // rect.
    bool own = false;
    bool pressable = false;
    // While false, clip is not used and the whole of rect counts as shown.
    bool clipped = false;
    Rect clip;
};

}  // namespace

MenuFocus* MenuFocus::Find(const engine::World& world) { return world.FindObjectOfType<MenuFocus>(); }

engine::EventSystem* MenuFocus::Events() {
    // Looked for again only when the hierarchy changed: a search of the scene.
    if (eventsVersion_ != world().hierarchyVersion()) {
        events_ = engine::EventSystem::Find(world());
        eventsVersion_ = world().hierarchyVersion();
    }
    return events_.get();
}

std::string MenuFocus::FocusedPath() const {
    Button* b = focus_.get();
    GameObject* s = focusScreen_.get();
    if (!b) return {};
    return (s ? s->name + "/" : std::string()) + b->gameObject().name;
}

MenuFocus::Screen MenuFocus::Collect() {
    Screen out;
    collected_ = false;
    UISystem* ui = UISystem::m_Main.get();
    engine::EventSystem* es = Events();
    if (!ui || !es) return out;
    // Taken after the snapshot below has run the layouts, before anything
    // the focus does (a press, a scroll) changes the interface.
    struct Remember {
        MenuFocus& f;
        engine::EventSystem& es;
        // A destructor, so it runs whichever return below ends Collect. An empty result is
        // recorded as well, and is not worked out again until something changes.
        ~Remember() {
            f.collectedPrint_ = f.watch_.Fingerprint(f.world(), es.screenPixels);
            f.collected_ = true;
        }
    } remember{*this, *es};
    // Screens that take no focus are dropped here, so they neither receive the keys nor hold them
    // back from the other screens.
    std::vector<GameObject*> screens;
    for (auto& r : ui->m_UIStack)
        if (GameObject* s = r.get(); s && s->activeInHierarchy() && !ScreenTakesNoFocus(s->name))
            screens.push_back(s);
    if (screens.empty()) return out;
    // Newest on top: by canvas order (message boxes sit at 100 and above), then by opening.
    std::stable_sort(screens.begin(), screens.end(),
                     [](GameObject* a, GameObject* b) { return SortingOrder(*a) > SortingOrder(*b); });

    const engine::UIFrame& frame = es->frame();
    std::unordered_map<Button*, Placement> placed;
    std::vector<Button*> order;  // draw order, so the lists come out stable
    for (const engine::UICanvasBatch& batch : frame.canvases)
        for (const engine::UIElement& e : batch.elements) {
            GameObject& obj = e.graphic->gameObject();
            Button* b = ButtonAbove(&obj);
            if (!b) continue;
            const bool own = &obj == &b->gameObject();
            // A group at alpha 0.01 or less counts as not there, so a screen fading in offers no
            // buttons until it passes that.
            const bool pressable = e.group.interactable && e.group.blocksRaycasts && e.group.alpha > 0.01f;
            auto [it, fresh] = placed.try_emplace(b);
            Placement& p = it->second;
            if (fresh) order.push_back(b);
            // The button's own graphic replaces what its children gave, whichever is drawn first.
            // Without one, the first child sets pressable and the clip, and later ones only widen
            // the rectangle: children spanning x 10 to 30 and 25 to 60 give 10 to 60.
            if (own)
                p = {ScreenBounds(e), true, pressable, e.clipped, e.clip};
            else if (fresh)
                p = {ScreenBounds(e), false, pressable, e.clipped, e.clip};
            else if (!p.own)
                p.rect = Union(p.rect, ScreenBounds(e));
        }

    for (GameObject* screen : screens) {
        for (Button* b : order) {
            const Placement& p = placed[b];
            if (!b->interactable || !p.pressable || !Under(b->gameObject(), *screen)) continue;
            if (p.rect.width < 2 || p.rect.height < 2) continue;
            // Only what a tap at its middle would reach: nothing covers it, it is on the screen.
            const Rect shown = p.clipped ? Intersect(p.rect, p.clip) : p.rect;
            auto reached = [&](Vector2 at, auto&& isIt) {
                if (at.x < 0 || at.y < 0 || at.x >= frame.screen.x || at.y >= frame.screen.y) return false;
                const engine::UIElement* hit = frame.Raycast(at);
                return hit && isIt(hit->graphic->gameObject());
            };
            if (shown.width >= 2 && shown.height >= 2 &&
                reached(Middle(shown), [b](GameObject& o) { return ButtonAbove(&o) == b; })) {
                // The rectangle goes in unclipped, so that ScrollIntoView can tell how far the
                // button sticks out of the view. The list is given only for clipped buttons; the
                // others are never scrolled.
                out.buttons.push_back(
                    {b, p.rect, p.clipped ? ScrollAbove(b->gameObject()) : nullptr, p.clip});
                continue;
            }
            // Scrolled out of its list's view: still reachable when the list itself is.
            engine::ScrollRect* scroll = p.clipped ? ScrollAbove(b->gameObject()) : nullptr;
            // The middle of the view is tested, since the button's own middle may be hidden. If
            // something outside the list is hit there, such as a box lying over it, the button
            // stays out.
            if (scroll &&
                reached(Middle(p.clip), [scroll](GameObject& o) { return Under(o, scroll->gameObject()); }))
                out.buttons.push_back({b, p.rect, scroll, p.clip});
        }
        // The first screen with a reachable button ends the search, so one snapshot never mixes
        // buttons of two screens, and root is set only along with at least one button.
        if (!out.buttons.empty()) {
            out.root = screen;
            return out;
        }
        // A screen still coming on (faded out, grown from nothing, sliding
        // in) keeps the keys from the screens under it until it is there.
        if (HasLiveButton(*screen)) return out;
    }
    return out;
}

// Tries in turn the present focus, the button last focused on this screen, the screen's default by
// name, and the reading order. Each step runs only when those before it found nothing in the
// snapshot.
int MenuFocus::Settle(const Screen& s) {
    if (!s.root) {
        // Only the rectangle is cleared. With no width DrawRing draws nothing, while focus_ stays
        // and can be taken up again when its screen is back.
        focusRect_ = {};
        return -1;
    }
    auto indexOf = [&](Button* b) {
        for (size_t i = 0; i < s.buttons.size(); ++i)
            if (s.buttons[i].button == b) return static_cast<int>(i);
        return -1;
    };
    int i = focusScreen_.get() == s.root ? indexOf(focus_.get()) : -1;
    if (i < 0)
        for (auto& [screen, button] : remembered_)
            if (screen.get() == s.root) i = indexOf(button.get());
    if (i < 0) {
        const std::string wanted = DefaultFocusName(s.root->name);
        for (size_t k = 0; k < s.buttons.size() && !wanted.empty(); ++k)
            if (s.buttons[k].button->gameObject().name == wanted) i = static_cast<int>(k);
    }
    if (i < 0) {
        std::vector<Rect> rects;
        for (const Candidate& c : s.buttons) rects.push_back(c.rect);
        // front() needs a non-empty list, which a set root guarantees.
        i = ReadingOrder(rects).front();
    }
    SetFocus(s, i);
    return i;
}

void MenuFocus::SetFocus(const Screen& s, int index) {
    Button* b = s.buttons[index].button;
    const Candidate& c = s.buttons[index];
    // Refreshed even when the focus stays put, because the button may have moved. In a list only
    // the part inside the view gets the ring.
    focusRect_ = c.scroll ? Intersect(c.rect, c.view) : c.rect;
    // Stopping here for an unchanged focus keeps repeated Settle calls from logging again, and
    // from pulling back a list that was scrolled away from its focused button.
    if (focus_.get() == b && focusScreen_.get() == s.root) return;
    // focusRect_ was worked out before this scroll, so it holds the old place until the next
    // Settle.
    ScrollIntoView(c);
    focus_ = b;
    focusScreen_ = s.root;
    // Drops this screen's older entry and those whose screen is gone, so Settle finds at most one
    // entry per screen.
    remembered_.erase(std::remove_if(remembered_.begin(), remembered_.end(),
                                     [&](auto& m) { return !m.first || m.first.get() == s.root; }),
                      remembered_.end());
    remembered_.push_back({s.root, b});
    if (ringShown_) world().log.Write("focus: " + FocusedPath());
}

void MenuFocus::ScrollIntoView(const Candidate& c) {
    if (!c.scroll) return;
    // Pixels the button sticks out of the view, turned into canvas units.
    auto outside = [](float lo, float size, float viewLo, float viewSize) {
        // The result is the signed shift that brings the button in. With a view from 100 to 500, a
        // button from 60 to 100 gives 40, and one from 480 to 560 gives -60.
        if (lo < viewLo) return viewLo - lo;
        if (lo + size > viewLo + viewSize) return (viewLo + viewSize) - (lo + size);
        return 0.0f;
    };
    const float dx = outside(c.rect.x, c.rect.width, c.view.x, c.view.width);
    const float dy = outside(c.rect.y, c.rect.height, c.view.y, c.view.height);
    // On a screen twice the reference height the scale is 2, and a shift of 40 pixels becomes 20
    // units. A screen of no height gives 0, which the test below keeps out of the division.
    const float scale = engine::EventSystem::ScreenPixels(world()).y / engine::Canvas::kReferenceHeight;
    if ((dx != 0 || dy != 0) && scale > 0) c.scroll->ScrollBy({dx / scale, dy / scale});
}

void MenuFocus::ShowRing() {
    if (ringShown_) return;
    ringShown_ = true;
    // SetFocus logs only while the ring shows, so a focus taken while it was hidden is logged
    // here.
    if (focus_) world().log.Write("focus: " + FocusedPath());
}

void MenuFocus::Move(FocusDirection d) {
    Screen s = Collect();
    // If the old focus can no longer be reached, Settle picks another button first and the step
    // starts from that one.
    const int from = Settle(s);
    ShowRing();
    if (from < 0) return;
    std::vector<Rect> rects;
    // Kept in the order of s.buttons, so the index NextInDirection returns fits both lists.
    for (const Candidate& c : s.buttons) rects.push_back(c.rect);
    if (int to = NextInDirection(rects, from, d); to >= 0) SetFocus(s, to);
}

std::vector<Button*> MenuFocus::FocusableButtons() {
    std::vector<Button*> out;
    for (const Candidate& c : Collect().buttons) out.push_back(c.button);
    return out;
}

bool MenuFocus::FocusOn(Button* button) {
    // A button missing from the snapshot, for instance a covered one, is refused and the focus
    // stays as it was. The ring is not shown by this call.
    Screen s = Collect();
    for (size_t i = 0; i < s.buttons.size(); ++i)
        if (s.buttons[i].button == button) {
            SetFocus(s, static_cast<int>(i));
            return true;
        }
    return false;
}

bool MenuFocus::PressFocused() {
    Screen s = Collect();
    const int i = Settle(s);
    ShowRing();
    if (i < 0) return false;
    // Logged before the press, since pressing may close the screen the path is read from.
    world().log.Write("key press: " + FocusedPath());
    return s.buttons[i].button->Press();
}

bool MenuFocus::Back() {
    Screen s = Collect();
    Settle(s);
    ShowRing();
    if (!s.root || ScreenHandlesEscape(s.root->name)) return false;
    // A message box is closed without an answer, unless it offers a cancel of
    // its own: Escape must never say "no" to a question (on the exit question
    // "no" leaves the game).
    if (auto* box = s.root->GetComponent<UIMessageBox>()) {
        for (const Candidate& c : s.buttons)
            if (IsCancelName(c.button->gameObject().name)) {
                world().log.Write("key back: " + s.root->name + "/" + c.button->gameObject().name);
                return c.button->Press();
            }
        world().log.Write("key back: " + s.root->name + " closed");
        box->CloseMessage();
        return true;
    }
    // Only buttons in the snapshot are tried, so a back button that is covered or not interactable
    // is passed over for the next name.
    for (const std::string& name : BackButtonNames())
        for (const Candidate& c : s.buttons)
            if (c.button->gameObject().name == name) {
                world().log.Write("key back: " + s.root->name + "/" + name);
                return c.button->Press();
            }
    return false;
}

bool MenuFocus::ChangedSinceCollect() {
    engine::EventSystem* es = Events();
    // Also true when the last Collect gave up for want of a screen manager or event system, so
    // Update keeps trying until both are there.
    return !collected_ || !es || watch_.Fingerprint(world(), es->screenPixels) != collectedPrint_;
}

bool MenuFocus::PointerUsed() {
    const engine::Input& in = world().input;
    const Vector2 m = in.mousePosition();
    // The first call has no earlier position to compare with, so wherever the mouse happens to lie
    // does not count as a move.
    const bool moved = mouseSeen_ && !(m == lastMouse_);
    mouseSeen_ = true;
    lastMouse_ = m;
    return moved || in.touchCount() > 0 || in.GetMouseButtonDown(0) || in.GetMouseButtonDown(1);
}

bool MenuFocus::ReadDirection(FocusDirection& d) {
    const engine::Input& in = world().input;
    struct Way {
        FocusDirection dir;
        KeyCode key;
        GamepadButton pad;
    };
    static const Way kWays[] = {{FocusDirection::Left, KeyCode::LeftArrow, GamepadButton::DPadLeft},
                                {FocusDirection::Right, KeyCode::RightArrow, GamepadButton::DPadRight},
                                {FocusDirection::Up, KeyCode::UpArrow, GamepadButton::DPadUp},
                                {FocusDirection::Down, KeyCode::DownArrow, GamepadButton::DPadDown}};
    // A fresh press goes at once, whatever else is held.
    for (const Way& w : kWays)
        if (in.GetKeyDown(w.key) || in.GetGamepadButtonDown(w.pad)) {
            // Storing the direction and the full delay keeps the next frame from taking the same
            // held key for a new press.
            heldDirection_ = static_cast<int>(w.dir);
            repeatTimer_ = kRepeatDelay;
            d = w.dir;
            return true;
        }
    int held = -1;
    for (const Way& w : kWays)
        if (in.GetKey(w.key) || in.GetGamepadButton(w.pad)) held = static_cast<int>(w.dir);
    const Vector2 stick = in.gamepadStick();
    // The stick counts only when no arrow or pad direction is held. The longer axis wins and a tie
    // goes sideways: past the threshold, (-0.8, 0.5) means Left.
    if (held < 0 && std::max(std::fabs(stick.x), std::fabs(stick.y)) >= kStickThreshold) {
        if (std::fabs(stick.x) >= std::fabs(stick.y))
            held = static_cast<int>(stick.x < 0 ? FocusDirection::Left : FocusDirection::Right);
        else
            held = static_cast<int>(stick.y < 0 ? FocusDirection::Down : FocusDirection::Up);
    }
    if (held < 0) {
        // Forgetting the direction lets the next push the same way act at once, without waiting
        // for the repeat timer.
        heldDirection_ = -1;
        return false;
    }
    // The stick has no button-down event, so its first push is caught here as a change of
    // direction.
    if (held != heldDirection_) {
        heldDirection_ = held;
        repeatTimer_ = kRepeatDelay;
        d = static_cast<FocusDirection>(held);
        return true;
    }
    // Menus work while the match is paused: real time, not game time.
    repeatTimer_ -= time().unscaledDeltaTime;
    if (repeatTimer_ > 0) return false;
    // Adding to the timer carries over what it ran past zero: from -0.02 it restarts at the
    // interval less 0.02, so the repeat rate does not drift with the frame length.
    repeatTimer_ += kRepeatInterval;
    d = static_cast<FocusDirection>(held);
    return true;
}

void MenuFocus::Update() {
    const engine::Input& in = world().input;
    // Done before the keys are handled, so a key pressed in the same frame as a mouse move still
    // brings the ring back.
    if (PointerUsed()) HideRing();
    FocusDirection d{};
    // Read every frame, even when Escape wins below, so that the held direction and repeat timer
    // keep up with the keys.
    const bool moved = ReadDirection(d);
    const bool confirm = in.GetKeyDown(KeyCode::Return) || in.GetGamepadButtonDown(GamepadButton::South);
    const bool back = in.GetKeyDown(KeyCode::Escape) || in.GetGamepadButtonDown(GamepadButton::East);
    // Escape comes before the other keys and acts at its first press, even with the ring hidden.
    if (back) {
        Back();
    } else if (moved || confirm) {
        // The first press only shows where the focus is.
        if (!ringShown_) {
            Settle(Collect());
            ShowRing();
        } else if (confirm) {
            PressFocused();
        } else {
            Move(d);
        }
    } else if (ringShown_ && ChangedSinceCollect()) {
        // With no key to handle, the costly snapshot is taken only after a change, to move the
        // ring along with its button or on to another.
        Settle(Collect());
    }
    if (ringShown_) DrawRing();
}

void MenuFocus::DrawRing() {
    engine::EventSystem* es = Events();
    const Rect r = focusRect_;
    if (!es || !focus_ || r.width <= 0) return;
    const float H = es->screenPixels.y;
    // On a screen 900 pixels high this is 6, and the three calls below draw bands from 6 to 8, 8
    // to 14 and 14 to 16 pixels out from the button, each starting where the last one ends.
    const float t = std::max(3.0f, H / 150);  // ring thickness, pixels
    auto frameAround = [&](float gap, float thick, engine::Color c) {
        // Top-left-origin rectangles, as DrawTexture takes them.
        const float x0 = r.x - gap - thick, x1 = r.x + r.width + gap;
        // Turns heights measured from the bottom into heights from the top. With H 900, a button
        // at y 100 and 50 high spans 750 to 800 from the top; a gap of 6 and thickness of 2 put
        // the strips at 742 and 806.
        const float top = H - (r.y + r.height) - gap - thick, bottom = H - r.y + gap;
        const float w = r.width + 2 * (gap + thick), h = r.height + 2 * (gap + thick);
        es->DrawTexture({x0, top, w, thick}, "", c);
        es->DrawTexture({x0, bottom, w, thick}, "", c);
        es->DrawTexture({x0, top, thick, h}, "", c);
        es->DrawTexture({x1, top, thick, h}, "", c);
    };
    frameAround(t, 2, engine::Color{0.05f, 0.05f, 0.1f, 0.85f});  // a dark edge inside and out,
    frameAround(t + 2, t, engine::Color{1.0f, 0.84f, 0.2f, 1});   // so the gold reads on any colour
    frameAround(2 * t + 2, 2, engine::Color{0.05f, 0.05f, 0.1f, 0.85f});
}

}  // namespace UI
