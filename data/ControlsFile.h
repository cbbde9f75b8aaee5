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
// the file with the defaults when there is none. Only a regular file of at
// most 64 KB of UTF-8 text is read (else every control keeps its default and
// the file is left alone); every entry that cannot be used keeps its default
// and is named in a log line, the first five of them, then a count of the rest.
void LoadControls(const std::string& dir, ControlBindings& out, engine::Log& log);
// Writes the bindings to their file, through a temporary file so that a failed
// write leaves the old one whole. False with the reason on failure.
bool SaveControls(const ControlBindings& bindings, std::string& why);
// "MoveUp = UpArrow, ..., PadDeadZone = 0.2": the bindings on one line.
std::string ControlsSummary(const ControlBindings& bindings);
// The file's text for some bindings.
std::string ControlsText(const ControlBindings& bindings);

}  // namespace ScriptableObjects
