#pragma once
// The controls file, one "Name = Value" line an entry (docs/runner.md, "Controls file").
#include <string>

#include "data/ControlBindings.h"

namespace engine {
class Log;
}

namespace ScriptableObjects {

// "$XDG_CONFIG_HOME/toop/", else "~/.config/toop/".
std::string DefaultConfigDirectory();
// Reads DIR/controls.txt into `out` (which starts from the defaults); writes
// the file with the defaults when there is none. Every entry that cannot be
// used is named in one log line and keeps its default.
void LoadControls(const std::string& dir, ControlBindings& out, engine::Log& log);
// Writes the bindings to their file, through a temporary file so that a failed
// write leaves the old one whole. False with the reason on failure.
bool SaveControls(const ControlBindings& bindings, std::string& why);
// The file's text for some bindings.
std::string ControlsText(const ControlBindings& bindings);

}  // namespace ScriptableObjects
