/*
 * Registers what a match creates by name: balls, landing marker, teams and effects. The world
 * keeps a builder for each name and runs it later, so the builders copy the table rows they use.
 * The sound bank must be set before registration, because the effects' clips are taken from it at
 * that moment.
 */
#include "scenes/MatchTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "match/Ball.h"
#include "presentation/ParticleGallery.h"
#include "scenes/StadiumScene.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/EffectArt.h"
#include "teams/TeamControl.h"

using engine::GameObject;
using engine::World;

namespace toop {

namespace {

// The table below fills these fields by position, and swapping two of the floats would still
// compile.
struct BallKind {
    const char* name;
    int lookIndex;
    float radius, mass, bounciness, friction;
};
// Each ball plays a little differently: the beach ball bounces, the heavy one rolls.
const BallKind kBalls[] = {
    {"Ball1", 0, 0.25f, 0.45f, 0.55f, 0.5f},
    {"Ball2", 1, 0.25f, 0.43f, 0.6f, 0.45f},
    {"Ball3", 2, 0.26f, 0.40f, 0.7f, 0.4f},
    {"Ball4", 3, 0.25f, 0.50f, 0.5f, 0.55f},
};

GameObject* BuildBall(World& w, const BallKind& kind) {
    // The object is called "Ball" whichever template made it: "Ball3" gives a "Ball" of radius
    // 0.26.
    GameObject* ball = w.CreateGameObject("Ball");
    ball->tag = "Ball";
    ball->layer = kBallLayer;
    auto* col = ball->AddComponent<engine::SphereCollider>();
    col->radius = kind.radius;
    col->material.bounciness = kind.bounciness;
    col->material.friction = kind.friction;
    auto* rb = ball->AddComponent<engine::Rigidbody>();
    rb->mass = kind.mass;
    rb->angularDrag = 0.5f;
    // At 30 units a second and 50 steps a second, say, a ball moves 0.6 per step, more than its
    // width of 0.5, and could skip a thin collider.
    rb->continuousCollision = true;
    auto* b = ball->AddComponent<Gameplay::Ball>();
    // An effect without an AudioSource is left as it is.
    b->onBounceEffect = [](GameObject* fx, float volume) {
        if (auto* src = fx->GetComponent<engine::AudioSource>()) src->volume = volume;
    };
    w.CreateGameObject("Shadow", &ball->transform());
    w.CreateGameObject("Trail", &ball->transform());
    art::AddBallLook(w, ball, kind.lookIndex);
    return ball;
}

}  // namespace

const std::vector<std::string>& BallTemplateNames() {
    // Built from the table on the first call, then shared by reference.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const BallKind& kind : kBalls) n.push_back(kind.name);
        return n;
    }();
    return names;
}

void RegisterMatchTemplates(World& world, GameAssets& assets) {
    for (const BallKind& kind : kBalls)
        world.RegisterTemplate(kind.name, [kind](World& w) { return BuildBall(w, kind); });
    world.RegisterTemplate("LandPoint", [](World& w) {
        GameObject* marker = w.CreateGameObject("LandPoint");
        art::AddLandingMarkerLook(w, marker);
        return marker;
    });
    world.RegisterTemplate("Team", [](World& w) {
        GameObject* team = w.CreateGameObject("Team");
        team->AddComponent<Gameplay::TeamControl>();
        return team;
    });
    // Effects: the kick and the bounce carry their sound; the bounce's volume
    // follows the impact (set by the ball).
    struct Effect {
        const char* name;
        engine::ClipPtr clip;
        void (*look)(World&, GameObject*);
    };
    const Effect effects[] = {{"BallShotEffect", assets.sounds->kick, art::AddKickEffect},
                              {"BallBounceEffect", assets.sounds->bounce, art::AddBounceEffect},
                              {"GoalEffect", nullptr, art::AddGoalEffect}};
    engine::AudioSystem* audio = assets.audio.get();
    for (const Effect& fx : effects) {
        world.RegisterTemplate(fx.name, [fx, audio](World& w) {
            GameObject* obj = w.CreateGameObject(fx.name);
            // The goal effect has no clip and so gets no AudioSource.
            if (fx.clip) {
                auto* src = obj->AddComponent<engine::AudioSource>(audio);
                src->clip = fx.clip;
            }
            fx.look(w, obj);
            return obj;
        });
    }
}

}  // namespace toop
