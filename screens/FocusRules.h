#pragma once
// The names keyboard and pad navigation goes by, in one place: the buttons
// Escape (pad B) presses, the button a screen opens with, and the screens
// that read their keys themselves.
#include <string>
#include <vector>

namespace UI {

// Back and close buttons in the order Escape tries them on the newest screen
// that is not a message box: a panel's own close first, then the screen's way
// back; on the main menu the exit button, which asks the exit question.
const std::vector<std::string>& BackButtonNames();

// A message box's own cancel, which Escape presses; a box without one is
// closed by Escape with no answer at all.
bool IsCancelName(const std::string& button);

// The button a screen's focus starts on ("" when the screen names none: then
// the right-most button of its top row, where the Persian layout starts).
std::string DefaultFocusName(const std::string& screen);

// Screens that take no focus at all: the match's HUD and intro card read the
// keys for play (arrows move the footballer, Return starts the match).
bool ScreenTakesNoFocus(const std::string& screen);

// Screens whose Escape is their own (the pause menu resumes the match; the
// controls screen gives up waiting for a key first).
bool ScreenHandlesEscape(const std::string& screen);

}  // namespace UI
