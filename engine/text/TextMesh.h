#pragma once
// A line of text shown in the 3D scene, facing along its transform's forward
// axis (a debug label over a character, for example). This component holds
// what to show; drawing it is the renderer's business.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    float characterSize = 0.25f;  // world height of one line
    bool visible = true;          // false: kept up to date but not drawn
};

}  // namespace engine
