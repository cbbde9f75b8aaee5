#pragma once
// Base of the drawn interface elements (images, texts). A graphic fills its
// element's rectangle with quads in the element's own plane; the interface
// tree places them on the screen, multiplies in the alpha of canvas groups
// and the tint of a button, and clips them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    // Takes pointer presses (and so hides what lies below from them).
    bool raycastTarget = true;

    // `pixelsPerUnit`: screen pixels per unit of the element's plane.
    virtual void Populate(const Rect& rect, float pixelsPerUnit, std::vector<LocalQuad>& out) = 0;
};

}  // namespace engine
