/*
 * Each frame adds acceleration along the wished direction to a ground-plane velocity, caps and
 * damps it, then hands the displacement to the character controller or, failing that, to the
 * transform. The wish is wiped after every step, even when physics is disabled, so it has to be
 * written again before each update.
 */
#include "footballers/PlayerPhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "footballers/FootballerTuning.h"

using engine::Vector3;

namespace Gameplay {

void PlayerPhysics::Awake() { CharControl = gameObject().GetComponent<engine::CharacterController>(); }

void PlayerPhysics::Start() {
    m_Velocity = {};
    m_DisablePhysics = false;
    m_MaxSpeed = 100;
    m_RunSpeed = 100;
}

void PlayerPhysics::Update() { Integrate(time().deltaTime); }

void PlayerPhysics::Integrate(float dt) {
    if (!m_DisablePhysics) {
        m_Velocity.y = 0;
        m_Velocity.x += dt * m_RunSpeed * m_MoveInput.x;
        m_Velocity.z += dt * m_RunSpeed * m_MoveInput.z;
        if (m_Velocity.x * m_Velocity.x + m_Velocity.z * m_Velocity.z > m_MaxSpeed * m_MaxSpeed)
            m_Velocity = m_Velocity.normalized() * m_MaxSpeed;
        // Without input the body stops quickly; with input it keeps losing a little.
        const RunTuning& run = Tuning().run;
        // Damping takes a share of the velocity: a grip of 5 at dt 0.02 would give k = 0.1, so a
        // tenth of the speed goes in that step.
        float k = (m_MoveInput.magnitude() < 0.1f ? run.stopGrip : run.runGrip) * dt;
        m_Velocity -= m_Velocity * k;
        MoveBody(Vector3{m_Velocity.x, m_Velocity.y - kGroundPush, m_Velocity.z} * dt);
    }
    m_MoveInput = {};
}

void PlayerPhysics::MoveBody(Vector3 d) {
    if (CharControl) {
        CharControl->Move(d);
        return;
    }
    // Without a character controller the body slides freely on the ground plane.
    Vector3 p = transform().position() + d;
    if (p.y < 0) p.y = 0;
    transform().SetPosition(p);
}

}  // namespace Gameplay
