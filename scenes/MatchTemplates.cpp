#include "scenes/MatchTemplates.h"

#include "engine/physics/Physics.h"
#include "match/Ball.h"
#include "presentation/ParticleGallery.h"
#include "scenes/StadiumScene.h"
#include "teams/TeamControl.h"

using engine::GameObject;
using engine::World;

namespace toop {

namespace {

struct BallSpec {
    const char* name;
    float radius, mass, bounciness, friction;
};
// Each ball plays a little differently: the beach ball bounces, the heavy one rolls.
const BallSpec kBalls[] = {
    {"Ball1", 0.25f, 0.45f, 0.55f, 0.5f},
    {"Ball2", 0.25f, 0.43f, 0.6f, 0.45f},
    {"Ball3", 0.26f, 0.40f, 0.7f, 0.4f},
    {"Ball4", 0.25f, 0.50f, 0.5f, 0.55f},
};

GameObject* BuildBall(World& w, const BallSpec& spec) {
    GameObject* ball = w.CreateGameObject("Ball");
    ball->tag = "Ball";
    ball->layer = kBallLayer;
    auto* col = ball->AddComponent<engine::SphereCollider>();
    col->radius = spec.radius;
    col->material.bounciness = spec.bounciness;
    col->material.friction = spec.friction;
    auto* rb = ball->AddComponent<engine::Rigidbody>();
    rb->mass = spec.mass;
    rb->angularDrag = 0.5f;
    rb->continuousCollision = true;
    ball->AddComponent<Gameplay::Ball>();
    w.CreateGameObject("Shadow", &ball->transform());
    w.CreateGameObject("Trail", &ball->transform());
    return ball;
}

}  // namespace

void RegisterMatchTemplates(World& world, GameAssets&) {
    for (const BallSpec& spec : kBalls) world.RegisterTemplate(spec.name, [spec](World& w) { return BuildBall(w, spec); });
    world.RegisterTemplate("LandPoint", [](World& w) { return w.CreateGameObject("LandPoint"); });
    world.RegisterTemplate("Team", [](World& w) {
        GameObject* team = w.CreateGameObject("Team");
        team->AddComponent<Gameplay::TeamControl>();
        return team;
    });
    for (const char* fx : {"BallShotEffect", "BallBounceEffect", "GoalEffect"})
        world.RegisterTemplate(fx, [fx](World& w) { return w.CreateGameObject(fx); });
}

}  // namespace toop
