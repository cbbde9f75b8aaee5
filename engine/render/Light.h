#pragma once
// The scene's directional light (shining along its Transform's forward). The
// one light also carries the scene's soft lighting: the hemispheric ambient
// (sky colour from above, ground colour from below) and optional distance fog.
// Without any light the renderer uses the same defaults, shining straight down.
#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional };

// Everything the shaders need to light a scene.
struct SceneLighting {
    Color color{1.0f, 0.97f, 0.92f, 1};
    float intensity = 0.7f;
    Color ambientColor{0.50f, 0.55f, 0.63f, 1};  // sky half of the hemisphere
    Color groundColor{0.33f, 0.31f, 0.28f, 1};   // ground half
    bool fog = false;
    Color fogColor{0.75f, 0.84f, 0.92f, 1};
    float fogStart = 60, fogEnd = 250;
};

class Light : public Component, public SceneLighting {
public:
    LightType type = LightType::Directional;
};

}  // namespace engine
