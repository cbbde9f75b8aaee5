#pragma once
// Scripted input: one event a line, '#' starts a comment. <t> is game time.
//   <t> key down|up <Key>
//   <t> mouse down|up|move <x> <y>
//   <t> touch down|move|up <id> <x> <y>
//   <t> click <PATH>                 press a button of an open screen by its path of names
//   <t> clock +|-<SECONDS>           move the date-time clock forward or back
//   <t> show <Screen>                open a screen by name (developer)
//   <t> ball <x> <y> <z> [<vx> <vy> <vz>]   free the ball, put it there with that velocity
//   <t> state Play                   set the match state to Play as a kick does
//   <t> screenshot FILE              save a PNG of this frame (windowed runs)
//   <t> record N PREFIX              from now on a PNG every N frames: PREFIX-0001.png, ...
//   <t> record stop                  no more of them
//   <t> pad <n> plug|unplug          a gamepad into or out of slot n (1 to 4)
//   <t> pad <n> down|up <Button>     South, East, West, North, Start, DPadUp, RightTrigger, ...
//   <t> pad <n> stick <x> <y>        the left stick, x right and y up (nan and huge values allowed)
//   <t> window focus-lost|minimized|background   the window or the application leaves the player
//   <t> window size WxH              the window resized, a phone turned (headless: the screen's size)
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace toop {

struct ScriptEvent {
    enum class Kind {
        Key,
        Mouse,
        Touch,
        Click,
        Ball,
        State,
        Screenshot,
        Clock,
        Show,
        Record,
        Pad,
        Window
    } kind = Kind::Key;
    double time = 0;
    int line = 0;
    bool down = false;   // key / mouse button
    std::string action;  // "down", "up", "move"
    engine::KeyCode key = engine::KeyCode::None;
    int touchId = 0;
    int everyFrames = 0;  // record: a picture every this many frames; 0 stops
    int pad = 0;          // gamepad slot, from 0
    engine::GamepadButton padButton = engine::GamepadButton::South;
    engine::Vector2 point;
    engine::Vector3 position, velocity;
    std::string text;    // button path, state name or file
    double seconds = 0;  // clock: how far to move the date-time
};

// Parses a script; on the first bad line fills error ("file:line: reason").
bool ParseInputScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& out,
                      std::string& error);
bool LoadInputScript(const std::string& path, std::vector<ScriptEvent>& out, std::string& error);

}  // namespace toop
