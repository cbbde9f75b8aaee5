#pragma once
// On StartGrow the element grows linearly from nothing in a quarter second.
#include "engine/core/Behaviour.h"

class UIAnim_StartGrow : public engine::Behaviour {
public:
    void StartGrow();
    void Update() override;

private:
    float t_ = 0;
    bool growing_ = false;
};
