/*
 * Turns a kick's charge, clamped to 0 to 1, into the length and tint of the arrow's bar.
 */
#include "footballers/PlayerDirectionArrow.h"

#include "engine/core/Transform.h"

namespace Gameplay {

void PlayerDirectionArrow::SetPower(float power) {
    float c = engine::Mathf::Clamp01(power);
    if (m_PowerBase) m_PowerBase->SetLocalScale({1, 1, c + 0.4f});
    m_PowerBaseTint = {1, 0.92156863f * (1 - c), 0.015686275f * (1 - c), 1};
}

}  // namespace Gameplay
