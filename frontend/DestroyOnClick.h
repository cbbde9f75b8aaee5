#pragma once
// Hides its own object (it is not destroyed) in the first frame in which a
// finger is on the screen or the primary mouse button goes down: a hint that
// goes away at the first touch.
#include "engine/core/Behaviour.h"

class DestroyOnClick : public engine::Behaviour {
public:
    void Update() override;
};
