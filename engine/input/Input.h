#pragma once
// Input state of the current frame: keys held and gone down/up this frame,
// the mouse, touches and gamepads. Backends (SDL, scripted) write into it
// during the frame's read-input phase.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCodes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct Touch {
    int fingerId = 0;
    Vector2 position;  // pixels, origin at the bottom left
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    bool GetKey(KeyCode k) const { return held_[Index(k)]; }
    bool GetKeyDown(KeyCode k) const { return down_[Index(k)]; }
    bool GetKeyUp(KeyCode k) const { return up_[Index(k)]; }

    // A key or gamepad button went down this frame.
    bool anyKeyDown() const;

    Vector2 mousePosition() const { return mouse_; }
    bool GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
    bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
    bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_[i]; }
    const std::vector<Touch>& touches() const { return touches_; }

    // The key as the active keyboard layout prints it, for texts that name
    // keys: keys are read by physical position, so on a Persian layout the Z
    // key reads "ظ". Without a labeller (headless) the names of KeyName.
    std::string KeyLabel(KeyCode k) const { return keyLabeller ? keyLabeller(k) : KeyName(k); }
    std::function<std::string(KeyCode)> keyLabeller;  // set by a backend that knows the layout

    // Gamepads sit in slots 0..kMaxGamepads-1 in the order they were plugged in
    // (a freed slot is reused). The forms without a slot read the first pad
    // that is plugged in.
    static constexpr int kMaxGamepads = 4;
    bool GamepadConnected(int pad) const { return ValidPad(pad) && pads_[pad].connected; }
    int FirstGamepad() const;  // -1 when none is plugged in
    // Left stick as reported, x right and y up; may hold anything a device sends.
    Vector2 gamepadStick(int pad) const { return ValidPad(pad) ? pads_[pad].stick : Vector2{}; }
    bool GetGamepadButton(GamepadButton b, int pad) const {
        return ValidPad(pad) && pads_[pad].held[PadIndex(b)];
    }
    bool GetGamepadButtonDown(GamepadButton b, int pad) const {
        return ValidPad(pad) && pads_[pad].down[PadIndex(b)];
    }
    Vector2 gamepadStick() const { return gamepadStick(FirstGamepad()); }
    bool GetGamepadButton(GamepadButton b) const { return GetGamepadButton(b, FirstGamepad()); }
    bool GetGamepadButtonDown(GamepadButton b) const { return GetGamepadButtonDown(b, FirstGamepad()); }
    // Edges of this frame: a pad went into or out of a slot.
    bool GamepadAdded(int pad) const { return ValidPad(pad) && pads_[pad].added; }
    bool GamepadRemoved(int pad) const { return ValidPad(pad) && pads_[pad].removed; }

    // The window lost the focus or was minimised, or the application went to
    // the background, in this frame.
    bool FocusLost() const { return focusLost_; }

    // Backend side. BeginFrame clears the per-frame edges and ended touches.
    void BeginFrame();
    void SetKey(KeyCode k, bool down);
    void SetMousePosition(Vector2 p) { mouse_ = p; }
    void SetMouseButton(int b, bool down);
    void SetTouch(int fingerId, Vector2 position, TouchPhase phase);
    // A pad into a free slot (its number, or -1 when every slot is taken) and out again.
    int ConnectGamepad();
    bool ConnectGamepadAt(int pad);  // false when the slot is taken or not a slot
    void DisconnectGamepad(int pad);
    void SetGamepadStick(Vector2 v, int pad);
    void SetGamepadButton(GamepadButton b, bool down, int pad);
    // The single-pad forms write the first plugged-in pad, plugging one in if none is.
    void SetGamepadStick(Vector2 v);
    void SetGamepadButton(GamepadButton b, bool down);
    void SetFocusLost() { focusLost_ = true; }
    void ReleaseAll();

private:
    static int Index(KeyCode k) { return static_cast<int>(k); }
    static int PadIndex(GamepadButton b) { return static_cast<int>(b); }
    static bool ValidPad(int pad) { return pad >= 0 && pad < kMaxGamepads; }
    int FirstOrNewGamepad();
    struct Pad {
        bool connected = false, added = false, removed = false;
        Vector2 stick;
        std::array<bool, static_cast<int>(GamepadButton::Count)> held{}, down{};
    };
    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    Vector2 mouse_;
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    std::vector<Touch> touches_;
    std::array<Pad, kMaxGamepads> pads_{};
    bool focusLost_ = false;
};

}  // namespace engine
