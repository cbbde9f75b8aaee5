#pragma once
// A marker placed in a scene that is not drawn while playing: its renderer is
// switched off before the first frame.
#include "engine/core/Behaviour.h"

class InvisibleAtStart : public engine::Behaviour {
public:
    void Start() override;
};
