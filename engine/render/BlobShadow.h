#pragma once
// A soft dark disc laid flat on the ground under its Transform: the stand-in
// for a cast shadow under small moving things and characters.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {

class BlobShadow : public Component {
public:
    float size = 1.0f;  // diameter in world units, times the Transform's x/z scale
    float opacity = 0.5f;
    float groundHeight = 0.01f;        // y of the ground it lies on
    bool projectToGround = true;       // false: lie at the Transform's own height
    std::shared_ptr<Texture> texture;  // none: the built-in soft disc
};

}  // namespace engine
