#pragma once
// Where keyboard and pad focus goes among a screen's buttons, from their
// rectangles on the screen alone (pixels, origin at the bottom left).
#include <vector>

#include "engine/core/Math.h"

namespace UI {

enum class FocusDirection { Left, Right, Up, Down };

// The nearest rectangle whose centre lies in direction `d` from the centre of
// `rects[from]`, preferring those within 45 degrees of it; sideways offset
// counts twice as much as distance along `d`, so a press stays in its row or
// column when it can. -1 when there is none.
int NextInDirection(const std::vector<engine::Rect>& rects, int from, FocusDirection d);

// Indices in reading order: rows from the top, each row from the right (the
// Persian interface reads right to left). Rectangles whose centres are
// closer in height than half the lower one's height share a row.
std::vector<int> ReadingOrder(const std::vector<engine::Rect>& rects);

}  // namespace UI
