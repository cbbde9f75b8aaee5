#pragma once
// Finding a shown button by a path of object names, as a tap would find it:
// "BtnNext", "TeamPanel_0/BtnRight" (each name a descendant of the one before).
#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace UI {

struct ButtonHit {
    engine::Button* button = nullptr;
    bool interactable = false;  // the button and every canvas group above it
};

// The first shown button under `screen` (depth first, the screen itself
// included) whose object path ends with `path`.
ButtonHit FindButtonByPath(engine::GameObject& screen, const std::string& path);

// Presses the first shown button matching `path` on the open screens of the
// scene's screen manager, newest screen first, as a tap would. Logs
// "click ignored: PATH" for a button that is not interactable or that another
// screen (a message box, a pop-up) covers, and "click: no button PATH" when
// nothing matches. True when a button was pressed.
bool ClickButtonPath(const std::string& path);

}  // namespace UI
