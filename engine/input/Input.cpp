/*
 * Keeps the current state of keys, mouse buttons, touches and gamepads, and turns changes into
 * edges that last one frame. The setters compare a new state with the held one and record an edge
 * when it differs. BeginFrame wipes the edges but leaves held state alone, so it has to run before
 * a frame's events are fed in, or their edges are lost. Name tables translate keys and pad buttons
 * to and from text.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {
// Indexed by KeyCode, so the order must follow the enum. The assertion below catches a wrong
// count, but not two swapped names.
const char* const kNames[] = {"None",        "Return",
                              "Escape",      "Space",
                              "Backspace",   "Tab",
                              "LeftArrow",   "RightArrow",
                              "UpArrow",     "DownArrow",
                              "A",           "B",
                              "C",           "D",
                              "E",           "F",
                              "G",           "H",
                              "I",           "J",
                              "K",           "L",
                              "M",           "N",
                              "O",           "P",
                              "Q",           "R",
                              "S",           "T",
                              "U",           "V",
                              "W",           "X",
                              "Y",           "Z",
                              "Alpha0",      "Alpha1",
                              "Alpha2",      "Alpha3",
                              "Alpha4",      "Alpha5",
                              "Alpha6",      "Alpha7",
                              "Alpha8",      "Alpha9",
                              "Keypad0",     "Keypad1",
                              "Keypad2",     "Keypad3",
                              "Keypad4",     "Keypad5",
                              "Keypad6",     "Keypad7",
                              "Keypad8",     "Keypad9",
                              "KeypadPlus",  "KeypadMinus",
                              "LeftShift",   "RightShift",
                              "LeftControl", "RightControl",
                              "F1",          "F11",
                              "F12",         "PageUp",
                              "PageDown",    "Equals",
                              "Minus"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(KeyCode::Count));
const char* const kPadNames[] = {"South",         "East",      "West",        "North",       "LeftShoulder",
                                 "RightShoulder", "Start",     "Back",        "DPadUp",      "DPadDown",
                                 "DPadLeft",      "DPadRight", "LeftTrigger", "RightTrigger"};
static_assert(sizeof(kPadNames) / sizeof(kPadNames[0]) == static_cast<int>(GamepadButton::Count));
}  // namespace

const char* GamepadButtonName(GamepadButton b) { return kPadNames[static_cast<int>(b)]; }

// The match is exact, including case; `out` is left untouched when nothing matches.
bool GamepadButtonFromName(const std::string& name, GamepadButton& out) {
    for (int i = 0; i < static_cast<int>(GamepadButton::Count); ++i)
        if (name == kPadNames[i]) {
            out = static_cast<GamepadButton>(i);
            return true;
        }
    return false;
}

const char* KeyName(KeyCode k) { return kNames[static_cast<int>(k)]; }

KeyCode KeyFromName(const std::string& name) {
    // Index 0 is skipped because "None" ends in the same result as an unknown name.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i)
        if (name == kNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

// Counts presses made this frame on keys and on pads in any slot, not buttons merely held; mouse
// buttons and touches are left out.
bool Input::anyKeyDown() const {
    auto any = [](const auto& edges) {
        return std::any_of(edges.begin(), edges.end(), [](bool d) { return d; });
    };
    return any(down_) || std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return any(p.down); });
}

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    for (Pad& p : pads_) {
        p.down.fill(false);
        p.added = p.removed = false;
    }
    focusLost_ = false;
    // A finished touch stays listed for the frame in which it ended, so readers can see the end,
    // and is dropped here.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    // A finger that sends no event this frame must read as resting, not repeat its last movement.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::SetKey(KeyCode k, bool down) {
    int i = Index(k);
    // Repeated reports of a held key make no new edge. A press and release within one frame set
    // both edges, though the key ends up not held.
    if (held_[i] == down) return;
    held_[i] = down;
    (down ? down_ : up_)[i] = true;
}

void Input::SetMouseButton(int b, bool down) {
    if (b < 0 || b >= 3 || mouseHeld_[b] == down) return;
    mouseHeld_[b] = down;
    (down ? mouseDown_ : mouseUp_)[b] = true;
}

void Input::SetTouch(int fingerId, Vector2 position, TouchPhase phase) {
    for (Touch& t : touches_) {
        if (t.fingerId != fingerId) continue;
        // The difference needs the old position, so it is taken before the overwrite.
        t.deltaPosition = position - t.position;
        t.position = position;
        t.phase = phase;
        return;
    }
    // An end for an unknown finger has nothing to finish. Any other phase from an unknown finger
    // starts a touch as Began, whatever was passed.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) return;
    touches_.push_back({fingerId, position, {}, TouchPhase::Began});
}

int Input::FirstGamepad() const {
    for (int i = 0; i < kMaxGamepads; ++i)
        if (pads_[i].connected) return i;
    return -1;
}

bool Input::ConnectGamepadAt(int pad) {
    if (!ValidPad(pad) || pads_[pad].connected) return false;
    Pad& p = pads_[pad];
    // The reset below would wipe this flag; saving it lets a pad unplugged and replugged within
    // one frame show both removed and added.
    bool removed = p.removed;
    p = Pad{};
    p.connected = p.added = true;
    p.removed = removed;
    return true;
}

int Input::ConnectGamepad() {
    for (int i = 0; i < kMaxGamepads; ++i)
        if (ConnectGamepadAt(i)) return i;
    return -1;
}

void Input::DisconnectGamepad(int pad) {
    if (!GamepadConnected(pad)) return;
    // Nothing stays held on a pad that is gone.
    pads_[pad] = Pad{};
    // Set after the reset, which would otherwise clear it.
    pads_[pad].removed = true;
}

int Input::FirstOrNewGamepad() {
    int pad = FirstGamepad();
    return pad >= 0 ? pad : ConnectGamepad();
}

void Input::SetGamepadStick(Vector2 v, int pad) {
    if (GamepadConnected(pad)) pads_[pad].stick = v;
}

void Input::SetGamepadButton(GamepadButton b, bool down, int pad) {
    if (!GamepadConnected(pad)) return;
    Pad& p = pads_[pad];
    int i = PadIndex(b);
    // Pads record a press edge only; a release just clears the held flag.
    if (p.held[i] == down) return;
    p.held[i] = down;
    if (down) p.down[i] = true;
}

// Without an index, input goes to the lowest connected pad, and one is connected if there is none,
// even for a release or a centred stick.
void Input::SetGamepadStick(Vector2 v) { SetGamepadStick(v, FirstOrNewGamepad()); }
void Input::SetGamepadButton(GamepadButton b, bool down) { SetGamepadButton(b, down, FirstOrNewGamepad()); }

void Input::ReleaseAll() {
    // Going through the setters gives each held key and mouse button its release edge; those not
    // held are ignored.
    for (int i = 0; i < kKeys; ++i) SetKey(static_cast<KeyCode>(i), false);
    for (int b = 0; b < 3; ++b) SetMouseButton(b, false);
    // The touches stay listed as ended until the next BeginFrame removes them.
    for (Touch& t : touches_) t.phase = TouchPhase::Ended;
    for (Pad& p : pads_) {
        // Pads stay connected, and presses already recorded this frame remain visible.
        p.held.fill(false);
        p.stick = {};
    }
}

}  // namespace engine
