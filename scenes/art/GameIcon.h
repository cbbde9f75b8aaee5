#pragma once
// The game's own icon (the desktop's launcher and the window): a ball on a
// patch of pitch, painted at any size so that small icons stay sharp.
#include "engine/render/ImageCodec.h"

namespace toop::art {

// A size x size picture, rows from the top down (as PNG files and SDL want).
engine::Image PaintGameIcon(int size);

}  // namespace toop::art
