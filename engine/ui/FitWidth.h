#pragma once
// Shrinks an interface element (never grows it) so that it fits the width of
// its parent with a margin each side: cards and panels laid out for a wide
// screen stay whole on a portrait phone.
#include "engine/core/Behaviour.h"

namespace engine {

class FitWidth : public Behaviour {
public:
    float margin = 16;  // canvas units kept free on each side

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace engine
