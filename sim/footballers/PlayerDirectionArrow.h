#pragma once
// The arrow under the user's footballer with the ball: it points where the
// ball will go, and its bar shows the kick's charge by length and colour.
#include "engine/core/Behaviour.h"

namespace Gameplay {

class PlayerDirectionArrow : public engine::Behaviour {
public:
    engine::Transform* m_PowerBase = nullptr;  // the charge bar (a child), stretched along its local z
    // Stands for the arrow renderer's material: its "_TintColor" property.
    engine::Color m_PowerBaseTint{1, 0.92156863f, 0.015686275f, 1};

    // Yellow (255, 235, 4) at no charge to red at full charge; the bar grows
    // from 0.4 to 1.4.
    void SetPower(float power);
};

}  // namespace Gameplay
