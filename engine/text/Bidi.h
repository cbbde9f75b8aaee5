#pragma once
// Persian (and any right-to-left) text turned into the form the text renderer
// draws as it stands: letters replaced by their joined presentation forms and
// the characters put in visual order, left to right.
#include <string>

namespace engine {

// Each line ('\n'-separated) is one right-to-left paragraph of its own. A line
// without a right-to-left letter is returned unchanged (Latin, digits, ASCII).
// Zero-width joining and direction controls are dropped after shaping: the
// presentation forms already carry what they said, and fonts draw them as boxes.
std::string ToDisplayForm(const std::string& logicalUtf8);

// True when the text already holds Arabic presentation forms (U+FB50-U+FDFF,
// U+FE70-U+FEFC), i.e. it looks like display form rather than typed text.
bool HasPresentationForms(const std::string& utf8);

}  // namespace engine
