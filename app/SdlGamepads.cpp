/*
 * Carries SDL controller events into the engine's input state. A table of open pads links SDL's
 * instance id, which later events carry, to the SDL handle and to the input slot the pad was
 * given. Adding a pad fills a row, removing it frees the slot and the handle, and button and axis
 * events look the row up and are dropped if there is none. Apply returns true for every controller
 * event type it handles, even when nothing came of it, so the caller does not treat it again.
 */
#include "app/SdlGamepads.h"

#include <algorithm>

namespace toop {

namespace {

using engine::GamepadButton;

// Maps by position on the pad, so SDL's A is South. On false, out is left unset. Triggers are
// missing here because SDL reports them as axes; Apply turns those into buttons.
bool MapButton(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DPadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DPadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DPadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DPadRight;
            return true;
        default:
            return false;
    }
}

// A trigger counts as held past half way.
constexpr Sint16 kTriggerHeld = 16384;

}  // namespace

SdlGamepads::SdlGamepads() { ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

// Pads are closed while the subsystem still runs. SDL counts starts of a subsystem, so it is quit
// only if the constructor's start succeeded.
SdlGamepads::~SdlGamepads() {
    for (Open& o : open_) SDL_GameControllerClose(o.pad);
    if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The pointer goes into open_, so it is no longer valid once a pad is added or removed.
SdlGamepads::Open* SdlGamepads::Find(SDL_JoystickID id) {
    for (Open& o : open_)
        if (o.id == id) return &o;
    return nullptr;
}

bool SdlGamepads::Apply(const SDL_Event& e, engine::Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In this event, which is a device index; in the others it is the instance id. The id
            // is therefore asked from the opened pad.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) return true;
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            // Find runs first so that a pad already open does not take a second slot. SDL counts
            // opens of one device, so the close below undoes only this one.
            int slot = Find(id) ? -1 : input.ConnectGamepad();
            if (slot < 0) {  // already open, or every slot taken
                SDL_GameControllerClose(pad);
                return true;
            }
            open_.push_back({id, pad, slot});
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            Open* o = Find(e.cdevice.which);
            if (!o) return true;
            // The slot and handle are used before the erase, which invalidates o.
            input.DisconnectGamepad(o->slot);
            SDL_GameControllerClose(o->pad);
            open_.erase(open_.begin() + (o - open_.data()));
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Open* o = Find(e.cbutton.which);
            GamepadButton b;
            // b has a value only once MapButton returned true, so the order of the two tests
            // matters.
            if (o && MapButton(e.cbutton.button, b))
                input.SetGamepadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN, o->slot);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Open* o = Find(e.caxis.which);
            if (!o) return true;
            // -32768..32767 to -1..1; SDL's y runs down, the input's up.
            float v = std::max(-1.0f, e.caxis.value / 32767.0f);
            // An event carries one axis, so the current stick is read first and the other axis
            // keeps its value.
            engine::Vector2 stick = input.gamepadStick(o->slot);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    stick.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    stick.y = -v;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // A value of 16383 counts as released and 16384 as held. Returning here leaves
                    // the stick untouched.
                    input.SetGamepadButton(GamepadButton::LeftTrigger, e.caxis.value >= kTriggerHeld,
                                           o->slot);
                    return true;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    input.SetGamepadButton(GamepadButton::RightTrigger, e.caxis.value >= kTriggerHeld,
                                           o->slot);
                    return true;
                default:
                    return true;
            }
            input.SetGamepadStick(stick, o->slot);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace toop
