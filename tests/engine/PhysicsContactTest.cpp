// Contact and trigger callbacks, and ignored pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Notes the contacts and trigger entries its object is told of. With log set, a contact is also
// written as "receiver<-other" and a trigger as "receiver~other"; several recorders can share one
// log to show the order between objects.
class Recorder : public Behaviour {
public:
    std::vector<Collision> hits;
    std::vector<Collider*> entered;
    std::vector<std::string>* log = nullptr;
    void OnCollisionEnter(const Collision& c) override {
        hits.push_back(c);
        if (log) log->push_back(name() + "<-" + c.gameObject->name);
    }
    void OnTriggerEnter(Collider* c) override {
        entered.push_back(c);
        if (log) log->push_back(name() + "~" + c->name());
    }
};

class PhysicsContacts : public ::testing::Test {
protected:
    World world;
    void SetUp() override { world.log.echo = false; }

    // Bounciness is 0 unless asked for, so that a landing ball stays down and gives one contact
    // rather than a series. No Rigidbody is added, so the box stays put.
    BoxCollider* AddBox(const std::string& name, Vector3 center, Vector3 size, float bounciness = 0) {
        GameObject* o = world.CreateGameObject(name);
        o->transform().SetPosition(center);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->material.bounciness = bounciness;
        return box;
    }
    BoxCollider* AddGround(float bounciness = 0) {
        return AddBox("Ground", {0, -0.5f, 0}, {100, 1, 100}, bounciness);
    }
    SphereCollider* AddBall(const std::string& name, Vector3 pos, float bounciness = 0) {
        GameObject* o = world.CreateGameObject(name);
        o->transform().SetPosition(pos);
        auto* s = o->AddComponent<SphereCollider>();
        // With a radius of 0.25, a ball at rest on the ground, whose top is at y = 0, has its
        // centre at 0.25. Several tests check for that height.
        s->radius = 0.25f;
        s->material.bounciness = bounciness;
        o->AddComponent<Rigidbody>();
        return s;
    }
    Recorder* Listen(Collider* c) { return c->gameObject().AddComponent<Recorder>(); }
    float Height(Collider* c) { return c->transform().position().y; }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i) world.Frame(0.02f);
    }
};

TEST_F(PhysicsContacts, LandingIsReportedOnceToBothObjectsWithTheImpactSpeed) {
    BoxCollider* ground = AddGround();
    // The underside starts 3.25 - 0.25 = 3 above the ground, so by v = sqrt(2 g h) the impact
    // speed is near 7.67.
    SphereCollider* ball = AddBall("Ball", {0, 3.25f, 0});
    Recorder* onBall = Listen(ball);
    Recorder* alsoOnBall = Listen(ball);
    Recorder* switchedOff = Listen(ball);
    switchedOff->SetEnabled(false);
    Recorder* onGround = Listen(ground);
    Run(3);
    ASSERT_EQ(onBall->hits.size(), 1u);
    ASSERT_EQ(onGround->hits.size(), 1u);
    EXPECT_EQ(alsoOnBall->hits.size(), 1u);
    EXPECT_TRUE(switchedOff->hits.empty());
    const Collision& b = onBall->hits[0];
    EXPECT_EQ(b.gameObject, &ground->gameObject());
    EXPECT_EQ(b.collider, ground);
    EXPECT_NEAR(b.relativeVelocity.magnitude(), std::sqrt(2 * 9.81f * 3), 0.25f);  // a 3 unit drop
    // The relative velocity is the receiver's minus the other's: downward for the falling ball,
    // the exact opposite for the ground. The normal points towards the receiver, so it is up for
    // the ball and down for the ground.
    EXPECT_LT(b.relativeVelocity.y, 0);
    EXPECT_NEAR(b.normal.y, 1, 1e-3f);
    EXPECT_NEAR(b.point.y, 0, 0.05f);
    const Collision& g = onGround->hits[0];
    EXPECT_EQ(g.collider, ball);
    EXPECT_EQ(g.relativeVelocity, -b.relativeVelocity);
    EXPECT_NEAR(g.normal.y, -1, 1e-3f);
    Run(2);  // resting: no new contact
    EXPECT_EQ(onBall->hits.size(), 1u);
    EXPECT_EQ(onGround->hits.size(), 1u);
}

TEST_F(PhysicsContacts, EveryBounceIsANewContactUntilTheBallRests) {
    // Only the ground is bouncy; the ball's own value is 0, and the pair still has to rebound.
    AddGround(0.7f);
    Recorder* onBall = Listen(AddBall("Ball", {0, 4, 0}));
    Run(8);
    // The count after 8 s is kept to be compared with the one after 10 s: if they are equal, the
    // ball has come to rest and resting adds no contacts.
    const size_t bounces = onBall->hits.size();
    ASSERT_GE(bounces, 3u);
    for (size_t i = 1; i < bounces; ++i)
        EXPECT_LT(onBall->hits[i].relativeVelocity.magnitude(),
                  onBall->hits[i - 1].relativeVelocity.magnitude());
    Run(2);
    EXPECT_EQ(onBall->hits.size(), bounces);
}

// Pairs are delivered in the order their colliders were made, whatever their names or places.
TEST_F(PhysicsContacts, DeliveryFollowsTheOrderTheCollidersWereMade) {
    // The names are swapped between the two runs while the places keep their creation order, so an
    // order taken from the names would fail one of them.
    for (bool aFirst : {true, false}) {
        World w;
        w.log.echo = false;
        std::vector<std::string> log;
        auto make = [&](const std::string& name, Vector3 pos, bool ball) {
            GameObject* o = w.CreateGameObject(name);
            o->transform().SetPosition(pos);
            Collider* c = nullptr;
            if (ball) {
                auto* s = o->AddComponent<SphereCollider>();
                s->radius = 0.25f;
                o->AddComponent<Rigidbody>();
                c = s;
            } else {
                auto* box = o->AddComponent<BoxCollider>();
                box->size = {100, 1, 100};
                c = box;
            }
            c->material.bounciness = 0;
            o->AddComponent<Recorder>()->log = &log;
        };
        make("Ground", {0, -0.5f, 0}, false);
        // Both balls fall from the same height and so land in the same step; timing cannot decide
        // the order. Being 4 apart, they do not touch each other.
        make(aFirst ? "A" : "B", {-2, 2, 0}, true);
        make(aFirst ? "B" : "A", {2, 2, 0}, true);
        for (int i = 0; i < 50; ++i) w.Frame(0.02f);
        const std::string x = aFirst ? "A" : "B", y = aFirst ? "B" : "A";
        // Within a pair the collider made first hears first, here the ground.
        std::vector<std::string> want = {"Ground<-" + x, x + "<-Ground", "Ground<-" + y, y + "<-Ground"};
        EXPECT_EQ(log, want);
    }
}

TEST_F(PhysicsContacts, TriggersReportEntryToBothAndNeverBlock) {
    world.physics->SetGravity({});
    BoxCollider* zone = AddBox("Zone", {3, 0, 0}, {1, 2, 2});
    zone->isTrigger = true;
    SphereCollider* ball = AddBall("Ball", {0, 0, 0});
    // At 20 units per second the ball covers 10 in the half second, crossing the zone from 2.5 to
    // 3.5 on the way.
    ball->attachedRigidbody()->SetVelocity({20, 0, 0});
    Recorder* onZone = Listen(zone);
    Recorder* onBall = Listen(ball);
    Run(0.5f);
    EXPECT_GT(ball->transform().position().x, 9);  // straight through
    ASSERT_EQ(onZone->entered.size(), 1u);
    EXPECT_EQ(onZone->entered[0], ball);
    ASSERT_EQ(onBall->entered.size(), 1u);
    EXPECT_EQ(onBall->entered[0], zone);
    EXPECT_TRUE(onZone->hits.empty());
    EXPECT_TRUE(onBall->hits.empty());
}

TEST_F(PhysicsContacts, IgnoredPairPassesThroughOnlyEachOther) {
    BoxCollider* ground = AddGround();
    // The top is at y = -5, so a ball that passes the ground comes to rest at -5 + 0.25 = -4.75.
    BoxCollider* cellar = AddBox("Cellar", {0, -5.5f, 0}, {100, 1, 100});
    SphereCollider* ball = AddBall("Ball", {0, 2, 0});
    Recorder* onBall = Listen(ball);
    world.physics->IgnoreCollision(ball, ground);
    EXPECT_TRUE(world.physics->IsIgnoring(ball, ground));
    EXPECT_TRUE(world.physics->IsIgnoring(ground, ball));
    EXPECT_FALSE(world.physics->IsIgnoring(ball, cellar));
    Run(3);
    EXPECT_NEAR(Height(ball), -4.75f, 0.01f);  // on the cellar floor
    ASSERT_EQ(onBall->hits.size(), 1u);
    EXPECT_EQ(onBall->hits[0].collider, cellar);
}

// Ignoring a pair that already touches drops its contact at once; pairing it
// again while it overlaps pushes the ball back out.
TEST_F(PhysicsContacts, IgnoreAndUnignoreWhileTouching) {
    BoxCollider* ground = AddGround();
    SphereCollider* ball = AddBall("Ball", {0, 0.25f, 0});
    Run(0.5f);
    world.physics->IgnoreCollision(ball, ground);
    // Long enough to drop about 0.2 units, short enough to leave the ball's centre above the
    // ground's top, so that the way out is upwards.
    Run(0.2f);
    EXPECT_LT(Height(ball), 0.1f);
    world.physics->IgnoreCollision(ball, ground, false);
    EXPECT_FALSE(world.physics->IsIgnoring(ball, ground));
    Run(2);
    EXPECT_NEAR(Height(ball), 0.25f, 0.01f);
}

// The match switches the ball's collider off and on to clear its ignored
// pairs; any way of switching either collider off must clear them on both sides.
TEST_F(PhysicsContacts, SwitchingEitherColliderOffForgetsTheirIgnoredPair) {
    const struct {
        const char* name;
        bool ballSide;
        bool wholeObject;
    } cases[] = {
        {"ball collider", true, false},
        {"ground collider", false, false},
        {"ball object", true, true},
        {"ground object", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.log.echo = false;
        GameObject* g = w.CreateGameObject("Ground");
        g->transform().SetPosition({0, -0.5f, 0});
        auto* ground = g->AddComponent<BoxCollider>();
        ground->size = {100, 1, 100};
        GameObject* b = w.CreateGameObject("Ball");
        b->transform().SetPosition({0, 2, 0});
        auto* ball = b->AddComponent<SphereCollider>();
        ball->radius = 0.25f;
        ball->material.bounciness = 0;
        b->AddComponent<Rigidbody>();
        w.physics->IgnoreCollision(ball, ground);
        // One frame runs with the pair ignored, so that switching off happens while the ignore is
        // in force.
        w.Frame(0.02f);
        // The cast gives both branches one type; a SphereCollider* and a BoxCollider* have no
        // common type for the conditional operator.
        Collider* off = c.ballSide ? static_cast<Collider*>(ball) : ground;
        if (c.wholeObject) {
            off->gameObject().SetActive(false);
            off->gameObject().SetActive(true);
        } else {
            off->SetEnabled(false);
            off->SetEnabled(true);
        }
        EXPECT_FALSE(w.physics->IsIgnoring(ball, ground));
        for (int i = 0; i < 100; ++i) w.Frame(0.02f);
        EXPECT_NEAR(b->transform().position().y, 0.25f, 0.01f);  // landed
        // Switched on again with no ignores, it can be told to ignore anew.
        w.physics->IgnoreCollision(ball, ground);
        for (int i = 0; i < 50; ++i) w.Frame(0.02f);
        EXPECT_LT(b->transform().position().y, 0);
    }
}

TEST_F(PhysicsContacts, DestroyedColliderTakesItsIgnoredPairsAlong) {
    BoxCollider* old = AddGround();
    SphereCollider* ball = AddBall("Ball", {0, 2, 0});
    world.physics->IgnoreCollision(ball, old);
    // Destroy takes effect during the next frame, so one has to run before the pair is gone; old
    // must not be used after it.
    world.Destroy(&old->gameObject());
    world.Frame(0.02f);
    // The new ground may get the old one's address, so a left-over pair held by pointer would show
    // up here.
    BoxCollider* fresh = AddGround();
    EXPECT_FALSE(world.physics->IsIgnoring(ball, fresh));
    Run(2);
    EXPECT_NEAR(Height(ball), 0.25f, 0.01f);
}

TEST_F(PhysicsContacts, OnlyCollidersThatAreSwitchedOnCanBeIgnored) {
    BoxCollider* ground = AddGround();
    SphereCollider* ball = AddBall("Ball", {0, 2, 0});
    ball->SetEnabled(false);
    // The request is dropped, not stored for later: once the ball's collider is on again, the ball
    // lands on the ground as usual.
    world.physics->IgnoreCollision(ball, ground);
    EXPECT_FALSE(world.physics->IsIgnoring(ball, ground));
    ball->SetEnabled(true);
    Run(2);
    EXPECT_NEAR(Height(ball), 0.25f, 0.01f);
}

}  // namespace
