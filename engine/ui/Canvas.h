#pragma once
// A root of interface elements drawn in sorting order (higher on top).
#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine
