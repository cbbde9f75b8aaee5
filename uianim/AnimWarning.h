#pragma once
// The one log line an animation writes when its set-up cannot animate (no
// curve keys, a speed or duration of 0 or less, a missing image, group or
// text): "<class>: <object path> <problem>", once per component.
#include <string>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// "Root/Window/Button": the object's names from its root down.
std::string ObjectPath(const engine::GameObject& obj);
// Logs the line unless `warned` is already set, then sets it.
void WarnOnce(const engine::Component& who, bool& warned, const char* className, const std::string& problem);
