#pragma once
// On an interface root: when its object is created, sizes its rectangle to
// the canvas (900 units high, 900 x screen width / height wide).
#include "engine/core/Behaviour.h"

class CanvasSizeFix : public engine::Behaviour {
public:
    void Awake() override;
};
