#pragma once
// Clips everything under its object to the object's rectangle (the
// viewport of a scroll view). Clipped-away parts neither draw nor take presses.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
