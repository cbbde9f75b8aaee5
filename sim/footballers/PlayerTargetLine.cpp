/*
 * Every frame stretches a line object from the footballer to its pass target, or hides it when the
 * footballer has no ball, no team or a team the user doesn't control. Start has to find the Player
 * first, as Update does nothing without it.
 */
#include "footballers/PlayerTargetLine.h"

#include "engine/core/GameObject.h"
#include "footballers/Player.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

void PlayerTargetLine::Start() { m_Player = gameObject().GetComponent<Player>(); }

void PlayerTargetLine::Update() {
    if (!m_Player || !m_LineTransform) return;
    engine::GameObject& line = m_LineTransform->gameObject();
    if (!m_Player->OwnBall || !m_Player->PlayerTeam ||
        m_Player->PlayerTeam->ControlType != ControlTypes::Player) {
        line.SetActive(false);
        return;
    }
    line.SetActive(true);
    const Vector3 a = m_Player->transform().position();
    // With no target both ends coincide, which leaves a stub 0.01 long.
    const Vector3 b = m_Player->TargetPlayer ? m_Player->TargetPlayer->transform().position() : a;
    m_LineTransform->SetPosition((a + b) * 0.5f);
    // The 0.01 keeps the direction from being zero.
    Vector3 d{b.x - a.x + 0.01f, 0, b.z - a.z};
    m_LineTransform->SetForward(d);
    m_LineTransform->SetLocalScale({0.2f, 0.2f, d.magnitude()});
}

}  // namespace Gameplay
