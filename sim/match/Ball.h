#pragma once
// The match ball: flies under physics with rolling damping and a speed cap,
// predicts where it lands, moves the landing marker, bumps off footballers.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace engine {
class Rigidbody;
class Collider;
}  // namespace engine

namespace Gameplay {

class Player;

class Ball : public engine::Behaviour {
public:
    static engine::Ref<Ball> MainBall;

    engine::Ref<Player> LastPlayer;
    engine::Ref<Player> Owner;
    bool Lock = false;
    engine::Transform* Shadow = nullptr;
    engine::Quaternion ShadowInitQ;
    float LastSoundTime = -1000;
    float LandVelocity = 0;
    engine::Vector3 LandPosition;
    engine::Vector3 HeaderPosition;
    engine::Vector3 HorVelocity;
    float Velocity = 0;
    bool AttachEnable = false;
    engine::Ref<Player> AttachPlayer;
    bool AttachByPhysics = false, AttachVertical = false;
    float Curve = 0;
    float CurveStartTime = 0;
    bool Shot = false;
    engine::GameObject* ShotTrail = nullptr;  // the "Trail" child; shown while Shot is set
    engine::Rigidbody* m_RigidBody = nullptr;
    // Set by the scene: gives a bounce effect's sound its volume.
    std::function<void(engine::GameObject*, float)> onBounceEffect;

    static constexpr float kMaxSpeed = 120.0f;
    static constexpr float kRollHeight = 0.3f;
    static constexpr float kRollDamping = 0.01f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override;

    void Kick(engine::Vector3 vel, engine::Vector3 angVel, int type);
    void AddCurve(float c);
    void Attach(Player* player);
    void Attach(Player* player, bool physic, bool vertical);
    void Dettach();
    void EnableTrail();
    void CreateKickParticle();
    void CreateBounceParticle(float impulse);
    engine::Vector3 CalculateLandingPosition();
    engine::Vector3 CalculateHeaderPosition();
    engine::Vector3 CalculateVelocityToLandOnPoint(engine::Vector3 target);
    engine::Vector3 CalculateVelocityToLandOnPoint(engine::Vector3 target, float v0);

    engine::Collider* collider() const;
    bool isKinematic() const;
    float gravityY() const;

private:
    engine::Vector3 PredictAtHeight(float height);
    void SetTrail(bool on);
    engine::Vector3 velocity() const;
};

}  // namespace Gameplay
