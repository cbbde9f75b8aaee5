// Simulated bodies: gravity, bounces, fast shots against thin obstacles,
// kinematic bodies, teleports, settings, ray casts and determinism.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Each test gets a fresh World with echo off. The Add helpers build an object and hand back the
// component that tests work with; Run then moves the world on in frames of 0.02 s, one physics
// step each.
class PhysicsBodies : public ::testing::Test {
protected:
    World world;
    void SetUp() override { world.log.echo = false; }

    // The Transform's scale is left alone and the collider's own size gives the dimensions. With a
    // parent the box moves along when the parent does.
    BoxCollider* AddBox(Vector3 center, Vector3 size, float bounciness = 0.5f, Transform* parent = nullptr) {
        GameObject* o = world.CreateGameObject("Box", parent);
        o->transform().SetPosition(center);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->material.bounciness = bounciness;
        return box;
    }
    // Top face at y = 0.
    BoxCollider* AddGround(float bounciness = 0.5f) {
        return AddBox({0, -0.5f, 0}, {100, 1, 100}, bounciness);
    }
    // The position is that of the centre, so a ball at rest on the ground shows y equal to its
    // radius. Size and bounciness are set before the body is added.
    Rigidbody* AddBall(Vector3 pos, float radius = 0.25f, float bounciness = 0.5f) {
        GameObject* o = world.CreateGameObject("Ball");
        o->transform().SetPosition(pos);
        auto* s = o->AddComponent<SphereCollider>();
        s->radius = radius;
        s->material.bounciness = bounciness;
        return o->AddComponent<Rigidbody>();
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame. Without it a quotient such as
    // 44.9999 for 0.9 s would lose a frame.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i) world.Frame(0.02f);
    }
};

TEST_F(PhysicsBodies, FallsUnderSettableGravity) {
    EXPECT_EQ(world.physics->gravity(), Vector3(0, -9.81f, 0));
    Rigidbody* ball = AddBall({0, 10, 0});
    Rigidbody* floating = AddBall({5, 10, 0});
    floating->useGravity = false;
    Run(1);
    EXPECT_NEAR(ball->velocity().y, -9.81f, 1e-3f);
    // The exact fall is 4.905 m. Moving in steps can differ from it by g * dt * t / 2 = 9.81 *
    // 0.02 * 1 / 2, about 0.098 m, which the tolerance of 0.15 covers.
    EXPECT_NEAR(ball->transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(floating->transform().position(), Vector3(5, 10, 0));
    world.physics->SetGravity({0, -20, 0});
    Run(0.5f);
    // New gravity acts from here on and the speed already gained stays: 9.81 + 20 * 0.5 = 19.81
    // downwards.
    EXPECT_NEAR(ball->velocity().y, -9.81f - 10, 1e-2f);
}

// Bounciness mixes by the larger of the two, so a soft ball still bounces off
// a hard floor and the other way round.
// Frames of 1/60 s under 50 Hz steps: some frames have no step. Drawn, a
// flying body still moves every frame; the simulation's pose is kept.
TEST_F(PhysicsBodies, DrawnPosesMoveEveryFrameBetweenStepsAndLeaveTheSimulationAlone) {
    Rigidbody* ball = AddBall({0, 1, 0});
    ball->useGravity = false;
    ball->SetVelocity({6, 0, 0});
    // A second body that game code moves in each frame. Blending between its simulated poses would
    // draw it away from where it was just put.
    Rigidbody* placed = AddBall({0, 1, 5});
    placed->useGravity = false;
    placed->SetVelocity({6, 0, 0});
    float lastDrawn = -1;
    int framesWithoutStep = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball->transform().position().x;
        world.Frame(1.0f / 60);
        const float simulated = ball->transform().position().x;
        // An exact comparison works because a frame with no step leaves the pose untouched. 30
        // frames of 1/60 s hold about 25 steps of 0.02 s, so about 5 frames are counted.
        if (simulated == before) ++framesWithoutStep;
        // Game code puts the second body somewhere this frame: it is drawn there.
        placed->transform().SetPosition({0, 1, 5});
        // Between Begin and End the Transforms hold the poses to draw, so the drawn position must
        // be read before End, which puts the simulated ones back.
        world.physics->BeginDrawnPoses(world.fixedStepFraction());
        const float drawn = ball->transform().position().x;
        EXPECT_EQ(placed->transform().position(), Vector3(0, 1, 5));
        world.physics->EndDrawnPoses();
        // Equal to the bit and not just near: any rest left by the drawn pose would feed into the
        // next step.
        EXPECT_EQ(ball->transform().position().x, simulated) << "frame " << frame;
        // The first two frames just give lastDrawn a real value; it starts at -1, which is no
        // drawn position.
        if (frame > 1) {
            EXPECT_GT(drawn, lastDrawn) << "frame " << frame;
            // 6 m/s over 1/60 s is 0.1 m a frame. The simulated pose moves 0.12 m in a frame with
            // a step and not at all in one without, so drawing it unblended would fail here.
            EXPECT_NEAR(drawn - lastDrawn, 6.0f / 60, 0.02f) << "frame " << frame;
        }
        lastDrawn = drawn;
    }
    EXPECT_GT(framesWithoutStep, 3);  // what the window showed before
    // The simulation goes on as though nothing was drawn.
    EXPECT_NEAR(ball->velocity().x, 6, 1e-4f);
}

TEST_F(PhysicsBodies, BouncesWithTheLargerBouncinessAndComesToRest) {
    const struct {
        float ball, ground, expected;
    } cases[] = {{0.6f, 0.0f, 0.6f}, {0.0f, 0.6f, 0.6f}, {0.3f, 0.8f, 0.8f}, {0.0f, 0.0f, 0.0f}};
    // Each pair gets its own World, so that no body or contact is left over from the case before.
    // The expected value is the larger of the two, for example 0.8 for 0.3 and 0.8.
    for (const auto& c : cases) {
        SCOPED_TRACE("ball " + std::to_string(c.ball) + " ground " + std::to_string(c.ground));
        World w;
        w.log.echo = false;
        GameObject* g = w.CreateGameObject("Ground");
        g->transform().SetPosition({0, -0.5f, 0});
        auto* box = g->AddComponent<BoxCollider>();
        box->size = {100, 1, 100};
        box->material.bounciness = c.ground;
        GameObject* b = w.CreateGameObject("Ball");
        b->transform().SetPosition({0, 5, 0});
        auto* s = b->AddComponent<SphereCollider>();
        s->radius = 0.25f;
        s->material.bounciness = c.ball;
        auto* rb = b->AddComponent<Rigidbody>();
        // The step in which the falling ball is stopped: its speed before and after.
        float before = 0, after = 0;
        // Before doubles as the "found" flag: it stays 0 until the stop is seen, and 150 frames
        // give 3 s for a fall of about one.
        for (int i = 0; i < 150 && before == 0; ++i) {
            float vy = rb->velocity().y;
            w.Frame(0.02f);
            // Looks for the one frame that begins in fast fall and ends with hardly any downward
            // speed. The bound of -0.5 and not 0 lets the case without bounce count as well.
            if (vy < -5 && rb->velocity().y > -0.5f) before = vy, after = rb->velocity().y;
        }
        // The centre falls from 5 to 0.25, which gives sqrt(2 * 9.81 * 4.75), about 9.65 m/s. The
        // ASSERT also keeps the division below from running with 0 when no stop was found.
        ASSERT_LT(before, -9.0f);
        EXPECT_NEAR(after / -before, c.expected, 0.05f);
        // 8 s is enough for the liveliest case: an ideal ball leaving a 9.65 m/s impact at 0.8
        // bounces for 2 * 9.65 / 9.81 * 0.8 / 0.2, about 7.9 s.
        for (int i = 0; i < 400; ++i) w.Frame(0.02f);
        EXPECT_NEAR(b->transform().position().y, 0.25f, 0.01f);
        EXPECT_LT(rb->velocity().magnitude(), 0.05f);
    }
}

// A shot must neither pass through a thin wall, post or net nor lose its
// bounce there, wherever in a step the contact falls.
TEST_F(PhysicsBodies, FastBallNeverPassesThinObstaclesAndBouncesOff) {
    enum class Shape { Box, Capsule };
    // In size, x is the thickness the shot has to get through; for the capsule x is the diameter
    // and y the height. Flat marks the wide faces, where the rebound speed can be foretold.
    const struct {
        const char* name;
        Shape shape;
        Vector3 size;
        bool flat;
    } obstacles[] = {
        {"enclosure wall", Shape::Box, {0.2f, 10, 10}, true},
        {"net", Shape::Box, {0.1f, 10, 10}, true},
        {"thin net", Shape::Box, {0.05f, 10, 10}, true},
        {"box post", Shape::Box, {0.12f, 10, 0.12f}, false},
        {"capsule post", Shape::Capsule, {0.1f, 10, 0.1f}, false},
    };
    // At 200 m/s a ball covers 4 m in one step, 80 times the thickness of the thin net, so testing
    // for overlap at the ends of steps alone would miss it.
    const float speeds[] = {120, 200};
    const float radii[] = {0.25f, 0.4f};
    const float angles[] = {0, 35};
    // Head on at 120 m/s a step is 2.4 m, so a gap of 7.91 is met 0.3 of the way into the fourth
    // step; at 200 m/s it is met at the very end of the second.
    const float startGaps[] = {6.0f, 6.37f, 7.91f};  // the contact falls early, midway and late in a step
    for (const auto& o : obstacles)
        for (float speed : speeds)
            for (float radius : radii)
                for (float angle : angles)
                    for (float gap : startGaps) {
                        SCOPED_TRACE(std::string(o.name) + " speed " + std::to_string(speed) + " radius " +
                                     std::to_string(radius) + " angle " + std::to_string(angle) + " gap " +
                                     std::to_string(gap));
                        World w;
                        w.log.echo = false;
                        // Without gravity the ball stays at y = 0, the mid height of the
                        // obstacles, so distances can be taken in the x-z plane alone.
                        w.physics->SetGravity({});
                        GameObject* obstacle = w.CreateGameObject(o.name);
                        if (o.shape == Shape::Box) {
                            obstacle->AddComponent<BoxCollider>()->size = o.size;
                        } else {
                            auto* cap = obstacle->AddComponent<CapsuleCollider>();
                            cap->radius = o.size.x * 0.5f;
                            cap->height = o.size.y;
                        }
                        // Distance from a point (at mid height) to the obstacle's surface.
                        const Vector3 half = o.size * 0.5f;
                        // For a box each axis is clamped at 0, so a centre inside it gives 0;
                        // inside the capsule the result is negative. Both fail the check on
                        // nearest.
                        auto gapTo = [&](Vector3 p) {
                            if (o.shape == Shape::Capsule) return std::hypot(p.x, p.z) - half.x;
                            return std::hypot(std::max(std::fabs(p.x) - half.x, 0.0f),
                                              std::max(std::fabs(p.z) - half.z, 0.0f));
                        };
                        const Vector3 dir{std::cos(angle * kDeg2Rad), 0, std::sin(angle * kDeg2Rad)};
                        GameObject* b = w.CreateGameObject("Ball");
                        // Starts back along the line of flight, aimed at the obstacle's axis. Half
                        // the thickness and the radius are added so that head on the gap lies
                        // between the two surfaces.
                        b->transform().SetPosition(dir * -(gap + half.x + radius));
                        b->AddComponent<SphereCollider>()->radius = radius;
                        auto* rb = b->AddComponent<Rigidbody>();
                        rb->SetVelocity(dir * speed);
                        float nearest = 1e9f;
                        for (int i = 0; i < 30; ++i) {
                            w.Frame(0.02f);
                            // Taken at the ends of frames, so a ball that crossed the obstacle
                            // within one step could go unseen here. The check on the returning
                            // velocity catches that case.
                            nearest = std::min(nearest, gapTo(b->transform().position()));
                        }
                        EXPECT_GT(nearest, radius - 0.05f);                  // never into it
                        EXPECT_LT(rb->velocity().x, -0.2f * speed * dir.x);  // came back, not through
                        // Both bounciness 0.5: off a flat face the normal speed comes back halved.
                        if (o.flat) {
                            // At 120 m/s and 35 degrees the speed into the face is 120 * 0.819 =
                            // 98.3 m/s, so about 49.2 must come back, give or take 4.9.
                            EXPECT_NEAR(rb->velocity().x, -0.5f * speed * dir.x, 0.05f * speed * dir.x);
                        }
                    }
}

TEST_F(PhysicsBodies, KinematicBodyFollowsItsTransformAndKeepsTheVelocityLastSet) {
    AddGround();
    Rigidbody* ball = AddBall({0, 5, 0});
    ball->SetKinematic(true);
    // While the body is kinematic the velocity is stored and not acted on; it takes effect below
    // once the body is simulated again.
    ball->SetVelocity({3, 0, 0});
    Run(0.5f);
    EXPECT_EQ(ball->transform().position(), Vector3(0, 5, 0));  // neither falls nor drifts
    ball->transform().SetPosition({1, 5, 0});
    Run(0.1f);
    // The body's own position has to follow what game code wrote to the Transform, or the switch
    // back to simulation would start from the old place.
    EXPECT_EQ(ball->position(), Vector3(1, 5, 0));
    EXPECT_EQ(ball->velocity(), Vector3(3, 0, 0));
    ball->SetKinematic(false);
    Run(0.2f);
    // The stored 3 m/s moves it on from the new place: 1 + 3 * 0.2 = 1.6. Gravity acts again as
    // well, so y drops below 5.
    EXPECT_NEAR(ball->transform().position().x, 1.6f, 1e-3f);
    EXPECT_LT(ball->transform().position().y, 5);

    // A simulated body made kinematic and back moves on as it was moving.
    ball->SetVelocity({0, 4, 0});
    // With gravity off the climb can be worked out exactly: 4 m/s for 0.5 s is the 2 m expected at
    // the end.
    world.physics->SetGravity({});
    ball->SetKinematic(true);
    EXPECT_EQ(ball->velocity(), Vector3(0, 4, 0));
    Vector3 held = ball->transform().position();
    Run(0.2f);
    EXPECT_EQ(ball->transform().position(), held);
    ball->SetKinematic(false);
    Run(0.5f);
    EXPECT_NEAR(ball->transform().position().y, held.y + 2, 1e-3f);
}

TEST_F(PhysicsBodies, KinematicColliderCarriesASimulatedBall) {
    BoxCollider* platform = AddBox({0, 1, 0}, {4, 0.2f, 4});
    platform->gameObject().AddComponent<Rigidbody>()->SetKinematic(true);
    Rigidbody* ball = AddBall({0, 3, 0}, 0.25f, 0);
    // The larger bounciness counts, so the 0.5 that AddBox gives by default would make the ball
    // bounce even though its own is 0.
    platform->material.bounciness = 0;
    Run(2);
    // The platform is 0.2 thick around y = 1, so its top is at 1.1 and the ball's centre rests one
    // radius higher. That the platform has not fallen shows too.
    EXPECT_NEAR(ball->transform().position().y, 1.1f + 0.25f, 0.01f);
}

TEST_F(PhysicsBodies, MovingTheTransformTeleportsASimulatedBody) {
    world.physics->SetGravity({});
    Rigidbody* ball = AddBall({0, 0, 0});
    ball->SetVelocity({10, 0, 0});
    Run(0.2f);
    // Drops the 2 m already travelled in x: the next frame starts from 0 and adds one step of 10 *
    // 0.02 = 0.2.
    ball->transform().SetPosition({0, 3, 0});
    world.Frame(0.02f);
    EXPECT_NEAR(ball->transform().position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(ball->transform().position().y, 3, 1e-4f);
    // A teleport changes the place and leaves the velocity alone; code that wants the body to stop
    // has to set the velocity itself.
    EXPECT_EQ(ball->velocity(), Vector3(10, 0, 0));
}

// Static colliders take the pose of their Transform, also when a parent moves.
TEST_F(PhysicsBodies, StaticColliderFollowsItsMovedTransform) {
    GameObject* rig = world.CreateGameObject("Rig");
    AddBox({10, 0.5f, 0}, {2, 1, 2}, 0, &rig->transform());
    Rigidbody* ball = AddBall({0, 3, 0}, 0.25f, 0);
    // One frame with the box in its first place, so that physics has already taken that pose and
    // must notice the parent's move.
    world.Frame(0.02f);
    rig->transform().SetPosition({-10, 0, 0});  // the box now stands under the ball
    Run(2);
    // The box reaches from 0 to 1 in y, so the ball rests at 1 + 0.25. If the move were missed it
    // would fall on past this height.
    EXPECT_NEAR(ball->transform().position().y, 1.25f, 0.01f);
}

TEST_F(PhysicsBodies, ShapeChangesTakeEffect) {
    BoxCollider* ground = AddGround();
    Rigidbody* ball = AddBall({3, 0.25f, 0}, 0.25f, 0);
    Run(0.5f);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.01f);
    // Half of 2 is 1, so the ground now ends at x = 1 and the ball at x = 3 has nothing below it.
    // A ball that has come to rest must notice this too.
    ground->size = {2, 1, 2};  // no longer under the ball
    Run(1);
    EXPECT_LT(ball->transform().position().y, -1);
}

// A shape is measured again only when its Transform chain or its own fields
// changed: each of these must still reach it (seen by a ray down onto the
// box's top face), and nothing else may move it.
TEST_F(PhysicsBodies, EveryChangeOfScaleOrFieldsReachesAnUnmovedShape) {
    // The change gets both the parent's Transform and the box, because a shape's measure depends
    // on the whole chain above it.
    struct Case {
        const char* what;
        std::function<void(Transform& rig, BoxCollider& box)> change;
        float top;  // the box's top face afterwards
    };
    const std::vector<Case> cases = {
        {"nothing", [](Transform&, BoxCollider&) {}, 1},
        {"the parent's scale",
         [](Transform& rig, BoxCollider&) {
             // The box reaches 1 up from its centre; three times that puts the top face at 3, with
             // the box's own Transform never written to.
             rig.SetLocalScale({1, 3, 1});
         },
         3},
        {"its own scale",
         [](Transform&, BoxCollider& b) {
             b.transform().SetLocalScale({1, 2, 1});
         },
         2},
        {"its size",
         [](Transform&, BoxCollider& b) {
             b.size = {2, 4, 2};
         },
         2},
        {"its centre",
         [](Transform&, BoxCollider& b) {
             // The offset moves the shape within its object: 0.5 plus half the height of 2 gives
             // 1.5.
             b.center = {0, 0.5f, 0};
         },
         1.5f},
        {"the parent's scale while switched off",
         [](Transform& rig, BoxCollider& b) {
             // The scale changes while the collider is off, so the measure taken before is out of
             // date when it comes back on and must not be used again.
             b.SetEnabled(false);
             rig.SetLocalScale({1, 3, 1});
             b.SetEnabled(true);
         },
         3},
    };
    for (const Case& c : cases) {
        World w;
        w.log.echo = false;
        GameObject* rig = w.CreateGameObject("Rig");
        GameObject* o = w.CreateGameObject("Box", &rig->transform());
        auto* box = o->AddComponent<BoxCollider>();
        box->size = {2, 2, 2};  // top face at y = 1
        // These frames let the first measure be taken and kept before the change. Without them the
        // shape would be measured for the first time afterwards and the case would prove nothing.
        for (int i = 0; i < 3; ++i) w.Frame(0.02f);
        c.change(rig->transform(), *box);
        for (int i = 0; i < 3; ++i) w.Frame(0.02f);
        RaycastHit hit;
        ASSERT_TRUE(w.physics->Raycast({0, 10, 0}, {0, -1, 0}, 100, hit)) << c.what;
        // A change that did not get through would show as the old top face, y = 1.
        EXPECT_NEAR(hit.point.y, c.top, 1e-3f) << c.what;
    }
}

TEST_F(PhysicsBodies, BouncinessChangedLaterTakesEffect) {
    BoxCollider* ground = AddGround(0);
    Rigidbody* ball = AddBall({0, 2, 0}, 0.25f, 0);
    Run(1.5f);  // settled, with no bounce
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.01f);
    ground->material.bounciness = 1;
    // As the larger value counts, one of the two would be enough for a full bounce; with both at 1
    // the result does not hang on how they mix.
    ball->gameObject().GetComponent<SphereCollider>()->material.bounciness = 1;
    ball->transform().SetPosition({0, 2, 0});
    // Lifting the ball by its Transform keeps its velocity, so that is cleared to make this a fall
    // from rest.
    ball->SetVelocity({});
    Run(0.9f);  // down in about 0.55 s, then back up
    // A fall of 1.75 m lands at about 5.9 m/s, and a full bounce has the ball still rising at
    // nearly 3 m/s when the run ends. With the old bounciness it would lie on the ground at about
    // 0.
    EXPECT_GT(ball->velocity().y, 1) << ball->transform().position().y;
}

TEST_F(PhysicsBodies, DragMassForcesAndSpin) {
    world.physics->SetGravity({});
    Rigidbody* dragged = AddBall({0, 0, 0});
    dragged->drag = 1;
    dragged->SetVelocity({10, 0, 0});
    Rigidbody* heavy = AddBall({0, 5, 0});
    heavy->mass = 2;
    heavy->AddImpulse({2, 0, 0});
    // Checked before any frame: an impulse changes the velocity at once, by 2 / 2 = 1 m/s for a
    // mass of 2.
    EXPECT_EQ(heavy->velocity(), Vector3(1, 0, 0));
    Rigidbody* spun = AddBall({0, 10, 0});
    // Drag on the spin would slow the ball and spoil both the speed and the angle expected below.
    spun->angularDrag = 0;
    spun->SetAngularVelocity({0, 0, 5});
    for (int i = 0; i < 50; ++i) {
        // Given anew before each frame, since a force lasts for one step. If forces piled up over
        // the steps, the final speed would be far above 3 m/s.
        heavy->AddForce({4, 0, 0});
        world.Frame(0.02f);
    }
    // Drag of 1 for one second leaves a share of 1/e: 10 m/s goes down to about 3.68.
    EXPECT_NEAR(dragged->velocity().x, 10 * std::exp(-1.0f), 0.05f);
    EXPECT_NEAR(heavy->velocity().x, 1 + 4 / 2.0f * 1, 1e-3f);
    EXPECT_NEAR(spun->angularVelocity().z, 5, 1e-3f);
    // 5 rad/s for a second: the ball has turned by 5 radians about z.
    Vector3 side = spun->transform().rotation() * Vector3::right();
    // The angle from atan2 lies between -pi and pi, so 5 radians come back as 5 - 2 * pi, about
    // -1.28.
    EXPECT_NEAR(std::atan2(side.y, side.x), 5 - 2 * kPi, 0.02f);
}

TEST_F(PhysicsBodies, RaycastHonoursLayersTriggersAndDistance) {
    BoxCollider* ground = AddGround();
    // The ray comes down from y = 10 and would meet the zone's top at 3.5, the crate's at 2 and
    // the ground's at 0, in that order.
    BoxCollider* crate = AddBox({0, 1.5f, 0}, {1, 1, 1});
    crate->gameObject().layer = 3;
    BoxCollider* zone = AddBox({0, 3, 0}, {1, 1, 1});
    zone->isTrigger = true;
    const Vector3 from{0, 10, 0}, down{0, -1, 0};
    RaycastHit hit;
    ASSERT_TRUE(world.physics->Raycast(from, down, 100, hit));
    // The zone lies nearer but is a trigger, which a ray passes through unless the caller asks for
    // triggers.
    EXPECT_EQ(hit.collider, crate);
    EXPECT_NEAR(hit.distance, 8, 1e-3f);
    EXPECT_NEAR(hit.point.y, 2, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // The last argument lets triggers count, so the zone is now the first thing hit.
    ASSERT_TRUE(world.physics->Raycast(from, down, 100, hit, kAllLayers, true));
    EXPECT_EQ(hit.collider, zone);
    // The direction is three units long, yet the distance below is still 10: it is measured in
    // world units, not in multiples of the direction. The mask leaves out layer 3, the crate's.
    ASSERT_TRUE(world.physics->Raycast(from, down * 3, 100, hit, ~(1u << 3)));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 10, 1e-3f);
    EXPECT_FALSE(world.physics->Raycast(from, down, 100, hit, 1u << 5));
    GameObject* deep = world.CreateGameObject("Deep");
    deep->transform().SetPosition({0, -3, 0});
    deep->layer = 5;
    auto* plane = deep->AddComponent<PlaneCollider>();
    // Shifted 7 to the side, where the ray still meets the plane. The mask lets it through the
    // ground, and from 10 down to -3 is 13.
    ASSERT_TRUE(world.physics->Raycast(from + Vector3{7, 0, 0}, down, 100, hit, 1u << 5));
    EXPECT_EQ(hit.collider, plane);
    EXPECT_NEAR(hit.distance, 13, 1e-3f);
    // The crate's top is 8 away, just beyond the 7.5 allowed, and a hit past the limit does not
    // count.
    EXPECT_FALSE(world.physics->Raycast(from, down, 7.5f, hit));
    // A zero direction is answered with no hit.
    EXPECT_FALSE(world.physics->Raycast(from, {}, 100, hit));
    // Moved or switched off in this frame, before any step.
    crate->transform().SetPosition({20, 1.5f, 0});
    ASSERT_TRUE(world.physics->Raycast(from, down, 100, hit));
    EXPECT_EQ(hit.collider, ground);
    ground->SetEnabled(false);
    // The mask keeps the plane on layer 5 out, which would otherwise stop the ray now that the
    // ground is off.
    EXPECT_FALSE(world.physics->Raycast(from, down, 100, hit, 1u << 0));
}

// A not-a-number would poison the whole simulation: it is refused and named.
TEST_F(PhysicsBodies, NotANumberIsRefusedWithALineNamingTheObject) {
    const float nan = std::nanf("");
    AddGround();
    Rigidbody* ball = AddBall({0, 1, 0});
    ball->gameObject().name = "MatchBall";
    GameObject* runner = world.CreateGameObject("Runner");
    auto* cc = runner->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    // Each case feeds one bad number through a different entry point and gives the object name
    // that the log line must hold.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* names;
    } cases[] = {
        {"velocity",
         [&] {
             ball->SetVelocity({nan, 0, 0});
         },
         "MatchBall"},
        {"spin",
         [&] {
             ball->SetAngularVelocity({0, nan, 0});
         },
         "MatchBall"},
        {"move",
         [&] {
             cc->Move({0, nan, 1});
         },
         "Runner"},
        {"position",
         [&] {
             ball->transform().SetPosition({nan, 1, 0});
         },
         "MatchBall"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The count before the act is also the index of the first new line, so older lines cannot
        // satisfy the checks.
        size_t lines = world.log.All().size();
        c.act();
        // The frame runs before the log is read, so the line may come from the call itself or from
        // the step that follows it.
        world.Frame(0.02f);
        ASSERT_GT(world.log.All().size(), lines);
        const std::string& line = world.log.All()[lines];
        EXPECT_NE(line.find(c.names), std::string::npos) << line;
        EXPECT_NE(line.find("not a number"), std::string::npos) << line;
        Vector3 p = ball->transform().position();
        // The cases share one world, so a bad value that slipped in during one would still show up
        // in the checks of those after it.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(ball->velocity().x));
        EXPECT_TRUE(std::isfinite(runner->transform().position().y));
    }
}

// The same scene and inputs twice: every pose and velocity bit for bit.
std::vector<float> RunMatchLikeScene() {
    World w;
    w.log.echo = false;
    auto box = [&](Vector3 c, Vector3 s, float e) {
        GameObject* o = w.CreateGameObject("Box");
        o->transform().SetPosition(c);
        auto* b = o->AddComponent<BoxCollider>();
        b->size = s;
        b->material.bounciness = e;
    };
    box({0, -0.5f, 0}, {60, 1, 40}, 0.55f);
    // Walls and posts come in mirrored pairs. A wall 0.2 thick at 20.1 has its inner face at 20,
    // and one at 12.1 has it at 12.
    for (float side : {-1.0f, 1.0f}) {
        box({side * 20.1f, 5, 0}, {0.2f, 10, 30}, 0.4f);
        box({0, 5, side * 12.1f}, {40, 10, 0.2f}, 0.4f);
        box({side * 18, 1, 3}, {0.12f, 2, 0.12f}, 0.6f);
    }
    std::vector<CharacterController*> runners;
    for (int i = 0; i < 4; ++i) {
        GameObject* o = w.CreateGameObject("Runner");
        o->transform().SetPosition({-6.0f + 4 * i, 0, -2.0f + i});
        auto* cc = o->AddComponent<CharacterController>();
        cc->radius = 0.4f;
        cc->height = 1.8f;
        cc->center = {0, 0.9f, 0};
        runners.push_back(cc);
    }
    GameObject* b = w.CreateGameObject("Ball");
    b->transform().SetPosition({0, 0.25f, 0});
    auto* s = b->AddComponent<SphereCollider>();
    s->radius = 0.25f;
    s->material.bounciness = 0.55f;
    auto* rb = b->AddComponent<Rigidbody>();
    rb->mass = 0.45f;
    rb->angularDrag = 0.5f;
    // 90 m/s is 1.8 m a step, nine times the thickness of a wall, so the run takes in fast
    // contacts as well as slow ones.
    rb->SetVelocity({90, 6, 35});
    rb->SetAngularVelocity({3, 20, -4});
    std::vector<float> trace;
    for (int f = 0; f < 200; ++f) {
        for (size_t i = 0; i < runners.size(); ++i) {
            // The heading follows from the frame number and the runner's index alone, with one
            // radian between neighbours.
            float a = 0.05f * f + static_cast<float>(i);
            // Move takes a displacement, so the velocity of 8 m/s around a circle and 10 m/s down
            // is multiplied by the frame time.
            runners[i]->Move(Vector3{std::cos(a) * 8, -10, std::sin(a) * 8} * 0.02f);
        }
        w.Frame(0.02f);
        // Four vectors make 12 floats a frame, 2400 for the whole run.
        for (Vector3 v : {b->transform().position(), rb->velocity(), rb->angularVelocity(),
                          runners[0]->transform().position()})
            trace.insert(trace.end(), {v.x, v.y, v.z});
    }
    return trace;
}

TEST_F(PhysicsBodies, SameInputsGiveBitIdenticalRuns) {
    std::vector<float> first = RunMatchLikeScene();
    std::vector<float> second = RunMatchLikeScene();
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly, with no tolerance, and stopped at the first difference. The index tells
    // where it lies: value 25 is 2 * 12 + 1, the ball's y position in frame 2, counted from 0.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "value " << i;
}

}  // namespace
