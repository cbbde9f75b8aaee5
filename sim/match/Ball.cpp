/*
 * Each physics step rewrites the body's velocity, and each frame then either pins the ball to the
 * player it is attached to or works out where it will come down. Attach makes the body kinematic
 * and Dettach frees it again, and that one state decides whether Update predicts a flight and
 * whether a collision may change the speed. Kick, AddCurve and EnableTrail set values that the
 * frame callbacks later use up or clear. Positions come from the transform and speeds from the
 * rigid body, so the forecasts start from the present motion.
 */
#include "match/Ball.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "footballers/Player.h"
#include "match/GameControl.h"
#include "match/MatchPresenter.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

engine::Ref<Ball> Ball::MainBall;

void Ball::Awake() {
    MainBall = this;
    m_RigidBody = gameObject().GetComponent<engine::Rigidbody>();
}

void Ball::Start() {
    if (engine::Transform* s = transform().Find("Shadow")) {
        Shadow = s;
        ShadowInitQ = s->rotation();
    }
    if (engine::Transform* t = transform().Find("Trail")) ShotTrail = &t->gameObject();
    // Brings the trail object in line with the flag, whatever state the scene left it in.
    SetTrail(Shot);
}

engine::Collider* Ball::collider() const { return gameObject().GetComponent<engine::Collider>(); }
// A ball without a body counts as kinematic, so code that has seen false here may use m_RigidBody
// without a null check.
bool Ball::isKinematic() const { return !m_RigidBody || m_RigidBody->isKinematic(); }
float Ball::gravityY() const { return world().physics->gravity().y; }
Vector3 Ball::velocity() const { return m_RigidBody ? m_RigidBody->velocity() : Vector3{}; }

// Curve, damping and cap act on the ground-plane part alone; the vertical speed is put back
// unchanged. Curve is a turn per physics step, not per second. Below kRollHeight a step takes 1%
// off, so 10 becomes 9.9. Velocity is the full length, so a falling ball can exceed kMaxSpeed.
void Ball::FixedUpdate() {
    if (!m_RigidBody) return;
    Vector3 v = m_RigidBody->velocity();
    HorVelocity = {v.x, 0, v.z};
    if (Curve != 0) HorVelocity = engine::Quaternion::AngleAxis(Curve, Vector3::up()) * HorVelocity;
    if (transform().position().y < kRollHeight) HorVelocity -= HorVelocity * kRollDamping;
    if (HorVelocity.sqrMagnitude() > kMaxSpeed * kMaxSpeed)
        HorVelocity = HorVelocity.normalized() * kMaxSpeed;
    HorVelocity.y = v.y;
    m_RigidBody->SetVelocity(HorVelocity);
    Velocity = m_RigidBody->velocity().magnitude();
}

void Ball::Update() {
    float now = time().time;
    if (now - CurveStartTime > 2.0f) Curve = 0;

    if (AttachEnable) {
        if (Player* p = AttachPlayer.get()) {
            float s = p->PhysicsVelocity().magnitude();
            Vector3 f = p->transform().forward();
            // Above speed 1 the ball swings up to 0.2 ahead of and behind the bone; at 1 or less
            // the sine is of zero and it sits on the bone.
            float k = s > 1 ? 10.0f : 0.0f;
            transform().SetPosition(p->BallBonePosition() + f * (0.2f * std::sin(k * now)));
            Vector3 axis = engine::Cross(f, Vector3::up());
            // The cross product is zero when the player's forward points straight up, which leaves
            // no axis to roll about.
            if (axis.sqrMagnitude() > 0) transform().Rotate(axis, -s);
        }
    }

    GameControl* gc = GameControl::m_Main.get();
    engine::Transform* marker = gc ? gc->LandPoint : nullptr;
    if (isKinematic()) {
        // Twenty below the pitch is where the marker is kept while it is not wanted.
        if (marker) marker->SetPosition({0, -20, 0});
        Vector3 p = transform().position();
        LandPosition = {p.x, 0, p.z};
    } else {
        // Both forecasts write LandVelocity, so their order matters: the test below reads the
        // falling speed at height 2. With gravity -10, a ball has to peak at 7 or higher to reach
        // -10 there.
        LandPosition = CalculateLandingPosition();
        HeaderPosition = CalculateHeaderPosition();
        // A comparison with a not-a-number velocity is false: no marker.
        bool highBall = LandVelocity <= -10 && !Owner;
        if (marker) marker->SetPosition(highBall ? LandPosition + Vector3{0, 0.05f, 0} : Vector3{0, -20, 0});
    }
    if (Shot && (isKinematic() || velocity().magnitude() < 20)) {
        Shot = false;
        SetTrail(false);
    }
}

void Ball::LateUpdate() {
    if (!Shadow) return;
    Vector3 p = transform().position();
    // The shadow is a child of the ball and would roll with it, so its first rotation and its
    // place on the ground are set again after the frame's moves.
    Shadow->SetRotation(ShadowInitQ);
    Shadow->SetPosition({p.x, 0.01f, p.z});
}

void Ball::OnCollisionEnter(const engine::Collision& c) {
    GameControl* gc = GameControl::m_Main.get();
    if (gc && gc->GameState == GameStates::Play && c.gameObject && c.gameObject->tag == "Player") {
        if (Player* p = c.gameObject->GetComponentInParent<Player>()) {
            // The last touch is recorded for a held ball too; only a free one gets the small push
            // and lift.
            LastPlayer = p;
            if (p->PlayerTeam) p->PlayerTeam->LastBallPlayer = p;
            if (!isKinematic()) {
                Vector3 v = m_RigidBody->velocity() * 1.01f;
                v.y += 1;
                m_RigidBody->SetVelocity(v);
            }
        }
    }
    float now = time().time;
    if (now - LastSoundTime > 0.3f) {
        // The wait restarts on a weak touch as well, so a harder hit within 0.3 seconds of it
        // makes no effect.
        LastSoundTime = now;
        float impulse = c.relativeVelocity.magnitude();
        if (impulse >= 3) CreateBounceParticle(impulse);
    }
}

// Does not end an attachment: until Dettach is called, Update goes on placing the ball at the
// player's bone. Only type 1 starts the trail.
void Ball::Kick(Vector3 vel, Vector3 angVel, int type) {
    CreateKickParticle();
    if (type == 1) EnableTrail();
    if (m_RigidBody) {
        m_RigidBody->SetVelocity(vel);
        m_RigidBody->SetAngularVelocity(angVel);
    }
}

void Ball::AddCurve(float c) {
    Curve = c;
    // A new curve gets its own two seconds before Update clears it.
    CurveStartTime = time().time;
}

void Ball::Attach(Player* player) {
    AttachPlayer = player;
    AttachEnable = true;
    if (m_RigidBody) m_RigidBody->SetKinematic(true);
}

void Ball::Attach(Player* player, bool physic, bool vertical) {
    Attach(player);
    // The shorter Attach leaves these two flags as they were.
    AttachByPhysics = physic;
    AttachVertical = vertical;
}

void Ball::Dettach() {
    AttachEnable = false;
    if (engine::Collider* col = collider()) col->SetEnabled(true);
    if (m_RigidBody) m_RigidBody->SetKinematic(false);
}

void Ball::EnableTrail() {
    Shot = true;
    SetTrail(true);
}

void Ball::SetTrail(bool on) {
    if (ShotTrail) ShotTrail->SetActive(on);
}

void Ball::CreateKickParticle() {
    if (MatchPresenter* show = Presenter()) show->KickEffect(transform().position());
}

void Ball::CreateBounceParticle(float impulse) {
    MatchPresenter* show = Presenter();
    engine::GameObject* fx = show ? show->BounceEffect(transform().position()) : nullptr;
    if (fx && onBounceEffect) onBounceEffect(fx, impulse * 0.05f);
}

// Solves free flight for the moment the ball falls through the height; the minus sign picks the
// way down. From height 0.2 at rest with gravity -10, c is -2 and t is 0.2 seconds. Curve, damping
// and the speed cap are left out. The result lies on the ground plane, and LandVelocity changes as
// a side effect.
Vector3 Ball::PredictAtHeight(float height) {
    Vector3 p = transform().position();
    Vector3 v = velocity();
    float g = gravityY();
    float c = -std::sqrt(2 * g * (height - p.y) + v.y * v.y);  // NaN when it never gets there
    LandVelocity = c;
    float t = (c - v.y) / g;
    return {p.x + t * v.x, 0, p.z + t * v.z};
}

Vector3 Ball::CalculateLandingPosition() { return PredictAtHeight(0); }
Vector3 Ball::CalculateHeaderPosition() { return PredictAtHeight(2); }

// Ground speed is fixed at 20, and the upward speed is what brings the ball back to its starting
// height after T. For a level target 40 away with gravity -10, T is 2 and the upward speed 10.
Vector3 Ball::CalculateVelocityToLandOnPoint(Vector3 target) {
    Vector3 d = target - transform().position();
    float T = d.magnitude() / 20.0f;
    Vector3 n = Vector3{d.x, 0, d.z}.normalized();
    return {20 * n.x, std::fabs(-0.5f * gravityY() * T), 20 * n.z};
}

// Here the upward speed is given and the ground speed follows from it. With v0 10 and gravity -10
// the flight lasts 2 seconds, so a target 30 away needs 15.
Vector3 Ball::CalculateVelocityToLandOnPoint(Vector3 target, float v0) {
    Vector3 p = transform().position();
    Vector3 h{target.x - p.x, 0, target.z - p.z};
    float D = h.magnitude();
    Vector3 n = h.normalized();
    float T = v0 * -2.0f / gravityY();
    // No upward speed means no flight time to divide the distance by.
    if (T == 0) return {0, std::fabs(v0), 0};
    return {n.x * D / T, std::fabs(v0), n.z * D / T};
}

}  // namespace Gameplay
