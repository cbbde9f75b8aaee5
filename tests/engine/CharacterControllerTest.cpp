// Character controllers: ground, walls, other controllers, slopes, and the
// ball bouncing off them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Moves its controller every frame the way a footballer's body does: the wanted
// velocity plus a constant downward push.
class Walker : public Behaviour {
public:
    // In units per second; Update scales it by the frame time, so 10 becomes a move of 0.2 in a
    // 0.02 s frame.
    Vector3 velocity;
    CharacterController* cc = nullptr;
    CollisionFlags seen = CollisionFlags::None;  // everything met so far
    // Move takes a displacement, not a velocity. Its flags cover one call, so they are merged into
    // seen, where a brief contact stays visible at the end of the run.
    void Update() override { seen = seen | cc->Move((velocity + Vector3{0, -10, 0}) * time().deltaTime); }
};

// Keeps the enter events its object receives, in order, so that tests can check both who was met
// and how often.
class Recorder : public Behaviour {
public:
    std::vector<Collision> hits;
    std::vector<Collider*> entered;
    void OnCollisionEnter(const Collision& c) override { hits.push_back(c); }
    void OnTriggerEnter(Collider* c) override { entered.push_back(c); }
};

// A controller stopped by a flat face rests with its axis up to kRadius + kSkin = 0.48 away from
// it, a sum that many expectations below rely on.
constexpr float kRadius = 0.4f, kHeight = 1.8f, kSkin = 0.08f;

// Supplies one world with helpers to fill it and run it. Tests that loop over cases build a fresh
// World for each case instead, so that obstacles from one case cannot affect the next.
class Controllers : public ::testing::Test {
protected:
    World world;
    void SetUp() override {
        world.log.echo = false;
        world.Frame(0.02f);  // a frame delta for the first moves
    }

    BoxCollider* AddBox(Vector3 center, Vector3 size, Quaternion rotation = {}) {
        GameObject* o = world.CreateGameObject("Box");
        o->transform().SetPosition(center);
        o->transform().SetRotation(rotation);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // The box is 1 high and centred at -0.5, which puts its top at y = 0.
    void AddGround() { AddBox({0, -0.5f, 0}, {100, 1, 100}); }
    // pos is where the feet go: the capsule's centre is raised by half its height, so its lowest
    // point lies at the object's origin.
    Walker* AddWalker(Vector3 pos, Vector3 velocity = {}) {
        GameObject* o = world.CreateGameObject("Footballer");
        o->tag = "Player";
        o->transform().SetPosition(pos);
        auto* cc = o->AddComponent<CharacterController>();
        cc->radius = kRadius;
        cc->height = kHeight;
        cc->center = {0, kHeight / 2, 0};
        cc->skinWidth = kSkin;
        auto* w = o->AddComponent<Walker>();
        w->cc = cc;
        w->velocity = velocity;
        return w;
    }
    Vector3 Pos(const Walker* w) { return w->transform().position(); }
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count. Without it, a quotient
        // just under 50 would be cut to 49 frames.
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i) world.Frame(0.02f);
    }
};

TEST_F(Controllers, DownwardPushKeepsItOnTheGround) {
    const struct {
        const char* name;
        bool plane;
        float startHeight;
    } cases[] = {{"box ground, standing", false, 0},
                 {"box ground, dropped", false, 1.5f},
                 {"plane ground, standing", true, 0},
                 {"plane ground, dropped", true, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.log.echo = false;
        w.Frame(0.02f);
        GameObject* g = w.CreateGameObject("Ground");
        if (c.plane) {
            g->AddComponent<PlaneCollider>();
        } else {
            g->transform().SetPosition({0, -0.5f, 0});
            g->AddComponent<BoxCollider>()->size = {100, 1, 100};
        }
        GameObject* o = w.CreateGameObject("Footballer");
        o->transform().SetPosition({0, c.startHeight, 0});
        auto* cc = o->AddComponent<CharacterController>();
        cc->center = {0, 1, 0};
        // Each move goes down 0.2, so a drop from 1.5 lands in about eight moves and the rest
        // press against the ground.
        for (int i = 0; i < 50; ++i) {
            cc->Move({0, -0.2f, 0});
            w.Frame(0.02f);
        }
        // The feet may hover by up to the skin width but must not sink below the surface at y = 0.
        EXPECT_GE(o->transform().position().y, -1e-3f);
        EXPECT_LE(o->transform().position().y, cc->skinWidth + 1e-3f);
        EXPECT_TRUE(cc->isGrounded());
        // Equality, not HasFlag: standing on flat ground must not also report a side contact.
        EXPECT_EQ(cc->collisionFlags(), CollisionFlags::Below);
    }
}

TEST_F(Controllers, SlidesAlongAWall) {
    AddGround();
    AddBox({2.1f, 1, 0}, {0.2f, 2, 40});  // face at x = 2
    Walker* w = AddWalker({0, 0, 0}, {10, 0, 10});
    Run(1);
    // 2 - 0.4 - 0.08 = 1.52.
    EXPECT_NEAR(Pos(w).x, 2 - kRadius - kSkin, 0.01f);
    EXPECT_GT(Pos(w).z, 9.5f);  // the blocked part does not slow the rest
    EXPECT_TRUE(HasFlag(w->seen, CollisionFlags::Sides));
    EXPECT_TRUE(w->cc->isGrounded());
    // velocity() reports the motion left after blocking, not the one asked for: x drops to nearly
    // 0 while z keeps its 10.
    EXPECT_NEAR(w->cc->velocity().x, 0, 0.05f);
    EXPECT_NEAR(w->cc->velocity().z, 10, 0.5f);
}

// Two moves in one frame with something changed in between: the second move
// sees the world as it is then, although its sync reads only the trees of
// Transforms in which something moved since the first.
class TwoMoves : public Behaviour {
public:
    CharacterController* cc = nullptr;
    std::function<void()> between;
    void Update() override {
        cc->Move({0.01f, 0, 0});
        if (between) between();
        // Cleared so that the change is made once, however many frames run.
        between = nullptr;
        cc->Move({5, 0, 0});
    }
};

TEST_F(Controllers, AFurtherMoveInAFrameSeesWhatMovedSinceTheFirst) {
    struct Case {
        const char* what;
        // Builds the wall (0.2 thick) and returns the change made between the moves.
        std::function<std::function<void()>(World&, BoxCollider& wall)> build;
        float endX;  // where the controller ends
    };
    // 1.52. With the wall out of reach the two moves add up to 0.01 + 5 = 5.01 instead, so the end
    // position shows which place of the wall the second move saw.
    const float stopped = 2 - kRadius - kSkin;  // against a face at x = 2
    // Makes an empty object to serve as a parent and returns its Transform, which the returned
    // changes capture by pointer and move later.
    auto rig = [](World& w, const char* name, Vector3 at, Transform* parent = nullptr) {
        Transform& t = w.CreateGameObject(name, parent)->transform();
        t.SetLocalPosition(at);
        return &t;
    };
    const std::vector<Case> cases = {
        {"nothing: the wall stays out of reach",
         [](World&, BoxCollider& wall) {
             // The near face is at x = 10, well beyond the 5.01 + 0.48 that the controller can
             // reach.
             wall.transform().SetPosition({10.1f, 0, 0});
             return [] {};
         },
         5.01f},
        {"the wall itself",
         [](World&, BoxCollider& wall) {
             wall.transform().SetPosition({10.1f, 0, 0});
             return [&wall] { wall.transform().SetPosition({2.1f, 0, 0}); };
         },
         stopped},
        {"the wall out of the way",
         [](World&, BoxCollider& wall) {
             wall.transform().SetPosition({2.1f, 0, 0});
             // The opposite error is caught here: a wall remembered at its old place would stop
             // the controller at 1.52.
             return [&wall] { wall.transform().SetPosition({10.1f, 0, 0}); };
         },
         5.01f},
        {"its parent",
         [&](World& w, BoxCollider& wall) {
             Transform* parent = rig(w, "Parent", {8, 0, 0});
             wall.transform().SetParent(parent, false);
             wall.transform().SetLocalPosition({2.1f, 0, 0});
             // The wall's world x goes from 8 + 2.1 = 10.1 to 2.1 although its own local position
             // is not touched.
             return [parent] { parent->SetPosition({0, 0, 0}); };
         },
         stopped},
        {"its grandparent",
         [&](World& w, BoxCollider& wall) {
             Transform* top = rig(w, "Top", {8, 0, 0});
             wall.transform().SetParent(rig(w, "Middle", {}, top), false);
             wall.transform().SetLocalPosition({2.1f, 0, 0});
             // Two levels up: neither the wall nor its direct parent is written to, so the change
             // has to be noticed from the top of the tree.
             return [top] { top->SetPosition({0, 0, 0}); };
         },
         stopped},
        {"given another parent",
         [&](World& w, BoxCollider& wall) {
             Transform* away = rig(w, "Away", {8, 0, 0});
             Transform* near = rig(w, "Near", {});
             wall.transform().SetParent(away, false);
             wall.transform().SetLocalPosition({2.1f, 0, 0});
             // With false the local position 2.1 is kept, so changing from a parent at 8 to one at
             // 0 moves the wall from 10.1 to 2.1.
             return [&wall, near] { wall.transform().SetParent(near, false); };
         },
         stopped},
        {"the parent it was given",
         [&](World& w, BoxCollider& wall) {
             Transform* near = rig(w, "Near", {});
             wall.transform().SetPosition({10.1f, 0, 0});
             return [&wall, near] {
                 // The wall joins this parent while it stands at 8, which leaves the wall at 10.1.
                 // Only the last step, moving the parent back to 0, brings it to 2.1, so the new
                 // parent must count as its parent at once.
                 near->SetPosition({8, 0, 0});
                 wall.transform().SetParent(near, false);
                 wall.transform().SetLocalPosition({2.1f, 0, 0});
                 near->SetPosition({0, 0, 0});
             };
         },
         stopped},
    };
    for (const Case& c : cases) {
        World w;
        w.log.echo = false;
        w.Frame(0.02f);
        auto* wall = w.CreateGameObject("Wall")->AddComponent<BoxCollider>();
        wall->size = {0.2f, 4, 40};
        GameObject* o = w.CreateGameObject("Footballer");
        auto* cc = o->AddComponent<CharacterController>();
        cc->radius = kRadius;
        cc->height = kHeight;
        cc->center = {0, kHeight / 2, 0};
        cc->skinWidth = kSkin;
        auto* mover = o->AddComponent<TwoMoves>();
        mover->cc = cc;
        // build runs before the frame, so the wall is at its starting place for the first move;
        // the change it returns is kept for the gap between the moves.
        mover->between = c.build(w, *wall);
        w.Frame(0.02f);
        EXPECT_NEAR(o->transform().position().x, c.endX, 0.01f) << c.what;
    }
}

TEST_F(Controllers, NeverPassesThroughObstacles) {
    enum class Kind { Wall, BoxPost, CapsulePost, Standing };
    const struct {
        const char* name;
        Kind kind;
        // Half the obstacle's extent along x. It must agree with the sizes set in the switch
        // below, since the expected stopping point is computed from it.
        float half;
    } obstacles[] = {
        {"thin wall", Kind::Wall, 0.1f},
        {"box post", Kind::BoxPost, 0.06f},
        {"capsule post", Kind::CapsulePost, 0.06f},
        {"standing footballer", Kind::Standing, kRadius},
    };
    const float speeds[] = {10, 20, 250};  // the last covers 5 units in a frame
    for (const auto& o : obstacles)
        for (float speed : speeds) {
            SCOPED_TRACE(std::string(o.name) + " at " + std::to_string(speed));
            World w;
            w.log.echo = false;
            w.Frame(0.02f);
            GameObject* g = w.CreateGameObject("Ground");
            g->transform().SetPosition({0, -0.5f, 0});
            g->AddComponent<BoxCollider>()->size = {100, 1, 100};
            GameObject* ob = w.CreateGameObject(o.name);
            // The other controller has its centre 1 above its origin and so stands at y = 0; the
            // remaining shapes are centred on their object and are raised to 1 themselves.
            ob->transform().SetPosition({3, o.kind == Kind::Standing ? 0.0f : 1.0f, 0});
            switch (o.kind) {
                case Kind::Wall:
                    ob->AddComponent<BoxCollider>()->size = {0.2f, 2, 10};
                    break;
                case Kind::BoxPost:
                    ob->AddComponent<BoxCollider>()->size = {0.12f, 2, 0.12f};
                    break;
                case Kind::CapsulePost: {
                    auto* cap = ob->AddComponent<CapsuleCollider>();
                    cap->radius = 0.06f;
                    cap->height = 2;
                    break;
                }
                case Kind::Standing: {
                    auto* other = ob->AddComponent<CharacterController>();
                    other->radius = kRadius;
                    other->center = {0, 1, 0};
                    break;
                }
            }
            GameObject* me = w.CreateGameObject("Runner");
            auto* cc = me->AddComponent<CharacterController>();
            cc->radius = kRadius;
            cc->center = {0, 1, 0};
            // The largest x over all frames is kept, so a runner that got through and was pushed
            // back later would still be caught.
            float furthest = -1e9f;
            for (int i = 0; i < 50; ++i) {
                cc->Move(Vector3{speed, -10, 0} * 0.02f);
                w.Frame(0.02f);
                furthest = std::max(furthest, me->transform().position().x);
            }
            // For the thin wall the limit is 3 - 0.1 - 0.4 = 2.5, where the surfaces touch. The
            // check after it makes sure the runner really arrived and did not stop far short.
            EXPECT_LE(furthest, 3 - o.half - kRadius + 1e-3f);
            EXPECT_GE(furthest, 3 - o.half - kRadius - cc->skinWidth - 0.01f);
        }
}

TEST_F(Controllers, TwoControllersRunningIntoEachOtherBothStop) {
    AddGround();
    Walker* a = AddWalker({-3, 0, 0}, {10, 0, 0});
    Walker* b = AddWalker({3, 0, 0}, {-10, 0, 0});
    Run(1);
    float gap = Pos(b).x - Pos(a).x;
    // The axes must stay at least two radii, 0.8, apart. Each side may add its skin, giving at
    // most 0.8 + 0.16 + 0.01 = 0.97. Unblocked, each would cover 10 units and they would change
    // sides.
    EXPECT_GE(gap, 2 * kRadius);
    EXPECT_LE(gap, 2 * kRadius + 2 * kSkin + 0.01f);
}

// Two set down inside each other (a placement by the transform can do it):
// each may walk out, whichever way. The first case is two footballers the
// pitch's clamp put on its corner: the convex cast stopped every move there.
TEST_F(Controllers, OnesSetDownInsideEachOtherWalkOut) {
    struct Case {
        const char* name;
        Vector3 at, offset;  // where a starts; where b starts, from a
        Vector3 velocityA, velocityB;
    };
    const Case cases[] = {
        {"on one spot, one standing", {-19, 0, 11}, {}, {5.5f, 0, 2.6f}, {}},
        {"on one spot, the same way", {0, 0, 0}, {}, {0, 0, -2}, {0, 0, -2}},
        {"on one spot, opposite ways", {0, 0, 10}, {}, {-2, 0, 0}, {2, 0, 0}},
        {"half inside, apart", {0, 0, 20}, {kRadius, 0, 0}, {-2, 0, 0}, {2, 0, 0}},
        {"half inside, one past the other", {0, 0, 30}, {kRadius, 0, 0}, {0, 0, 3}, {}},
    };
    AddGround();
    std::vector<std::pair<Walker*, Walker*>> pairs;  // 10 apart: the pairs never meet
    for (const Case& c : cases)
        pairs.emplace_back(AddWalker(c.at, c.velocityA), AddWalker(c.at + c.offset, c.velocityB));
    // One second, so the distance each would walk unhindered equals the magnitude of its velocity.
    Run(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        auto [a, b] = pairs[i];
        // Walking the same way, the one behind waits until the other is out
        // of it, then follows in touch: it falls short by their two widths.
        const float shortBy = 2 * (kRadius + kSkin) + 0.05f;
        // shortBy is 2 * 0.48 + 0.05 = 1.01, so a walker at speed 2 must get at least 0.99 away.
        // For one that stands still the bound is negative and asks nothing.
        EXPECT_GE(Distance(Pos(a), c.at), c.velocityA.magnitude() - shortBy);
        EXPECT_GE(Distance(Pos(b), c.at + c.offset), c.velocityB.magnitude() - shortBy);
    }
}

// A move into one already inside stops there instead of going deeper.
TEST_F(Controllers, OneInsideAnotherGoesNoDeeper) {
    AddGround();
    Walker* a = AddWalker({-19, 0, 11});
    // Starts one radius to the right of a and walks left, towards a's axis; free to move, it would
    // cover 1.5 units in the half second.
    Walker* b = AddWalker({-19 + kRadius, 0, 11}, {-3, 0, 0});
    Run(0.5f);
    EXPECT_NEAR(Pos(b).x, -19 + kRadius, 0.02f);
    // The tight tolerance shows that the one standing is not pushed aside either.
    EXPECT_NEAR(Pos(a).x, -19, 1e-4f);
}

TEST_F(Controllers, CeilingIsAbove) {
    AddGround();
    AddBox({0, 3, 0}, {4, 1, 4});  // underside at 2.5
    GameObject* o = world.CreateGameObject("Jumper");
    auto* cc = o->AddComponent<CharacterController>();
    cc->radius = kRadius;
    cc->height = kHeight;
    cc->center = {0, kHeight / 2, 0};
    // No frame has run since the boxes were added, so Move itself has to take them in. It starts
    // on the ground, yet the upward move must report the ceiling alone.
    EXPECT_EQ(cc->Move({0, 3, 0}), CollisionFlags::Above);
    EXPECT_NEAR(o->transform().position().y + kHeight, 2.5f - cc->skinWidth, 0.01f);
    EXPECT_FALSE(cc->isGrounded());
}

TEST_F(Controllers, ClimbsSlopesUpToTheLimitOnly) {
    const struct {
        float degrees;
        bool walkable;
    } cases[] = {{20, true}, {60, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + " degrees");
        World w;
        w.log.echo = false;
        w.Frame(0.02f);
        GameObject* g = w.CreateGameObject("Ground");
        g->transform().SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {100, 1, 100};
        // A ramp rising along +x whose top face passes through (2, 0, 0).
        const float a = c.degrees * kDeg2Rad;
        GameObject* ramp = w.CreateGameObject("Ramp");
        // The top face's centre lies half the thickness from the box's centre, along the rotated
        // up axis (-sin a, cos a). Taking that offset away from (2, 0) gives this position, for 20
        // degrees about (2.17, -0.47).
        ramp->transform().SetPosition({2 + 0.5f * std::sin(a), -0.5f * std::cos(a), 0});
        ramp->transform().SetRotation(Quaternion::AngleAxis(c.degrees, {0, 0, 1}));
        ramp->AddComponent<BoxCollider>()->size = {10, 1, 6};
        GameObject* o = w.CreateGameObject("Footballer");
        auto* cc = o->AddComponent<CharacterController>();
        cc->radius = kRadius;
        cc->center = {0, 1, 0};
        float highest = 0;
        bool sides = false;
        for (int i = 0; i < 80; ++i) {
            // Move stands on the left of || on purpose: with sides first, short-circuiting would
            // skip the move after the first side contact and the runner would stop.
            sides = HasFlag(cc->Move(Vector3{5, -10, 0} * 0.02f), CollisionFlags::Sides) || sides;
            w.Frame(0.02f);
            // The peak is recorded because the 80 moves ask for 8 units along x, which can carry
            // the runner past the upper end of the ramp.
            highest = std::max(highest, o->transform().position().y);
        }
        if (c.walkable) {
            EXPECT_GT(highest, 1.0f);
        } else {
            EXPECT_LT(highest, 0.2f);
            EXPECT_TRUE(sides);
        }
    }
}

TEST_F(Controllers, BallBouncesOffAFootballerAndBothHearOfIt) {
    // Without gravity the ball flies level at y = 1 and meets the capsule's straight side.
    world.physics->SetGravity({});
    Walker* player = AddWalker({0, 0, 0});
    player->velocity = {};
    // Only the Walker behaviour is switched off, so Update makes no moves; the CharacterController
    // stays enabled and still blocks the ball.
    player->SetEnabled(false);  // stands still
    Recorder* onPlayer = player->gameObject().AddComponent<Recorder>();
    GameObject* b = world.CreateGameObject("Ball");
    b->transform().SetPosition({-5, 1, 0});
    auto* ball = b->AddComponent<SphereCollider>();
    ball->radius = 0.25f;
    auto* rb = b->AddComponent<Rigidbody>();
    rb->SetVelocity({30, 0, 0});
    Recorder* onBall = b->AddComponent<Recorder>();
    Run(0.5f);
    ASSERT_EQ(onBall->hits.size(), 1u);
    EXPECT_EQ(onBall->hits[0].gameObject->tag, "Player");
    EXPECT_EQ(onBall->hits[0].collider, player->cc);
    // Relative velocity is the receiver's own minus the other's: 30 - 0 here, and 0 - 10 = -10 for
    // the resting ball in the next test.
    EXPECT_NEAR(onBall->hits[0].relativeVelocity.x, 30, 0.5f);
    ASSERT_EQ(onPlayer->hits.size(), 1u);
    EXPECT_EQ(onPlayer->hits[0].collider, ball);
    // The ball comes back with about half of its 30.
    EXPECT_NEAR(rb->velocity().x, -15, 1.5f);
}

TEST_F(Controllers, RunningIntoTheBallPushesItWithTheRunnersVelocity) {
    AddGround();
    Walker* runner = AddWalker({-1, 0, 0}, {10, 0, 0});
    GameObject* b = world.CreateGameObject("Ball");
    b->transform().SetPosition({1, 0.25f, 0});
    b->AddComponent<SphereCollider>()->radius = 0.25f;
    auto* rb = b->AddComponent<Rigidbody>();
    Recorder* onBall = b->AddComponent<Recorder>();
    Run(0.3f);
    // The ball also lies on the ground, so its list can hold other contacts; the one with the
    // runner has to be searched for.
    auto hit = std::find_if(onBall->hits.begin(), onBall->hits.end(),
                            [&](const Collision& c) { return c.collider == runner->cc; });
    ASSERT_NE(hit, onBall->hits.end());
    EXPECT_NEAR(hit->relativeVelocity.x, -10, 1.0f);
    // Faster than the runner's 10, so the ball leaves ahead of him instead of being carried along.
    EXPECT_GT(rb->velocity().x, 10);
}

// Controllers are blocked by static colliders and each other only.
TEST_F(Controllers, TriggersBallsAndIgnoredCollidersDoNotBlock) {
    AddGround();
    BoxCollider* wall = AddBox({2, 1, 0}, {0.2f, 2, 10});
    BoxCollider* zone = AddBox({4, 1, 0}, {0.5f, 2, 10});
    zone->isTrigger = true;
    Recorder* onZone = zone->gameObject().AddComponent<Recorder>();
    GameObject* b = world.CreateGameObject("Ball");
    b->transform().SetPosition({6, 0.25f, 0});
    b->AddComponent<SphereCollider>()->radius = 0.25f;
    b->AddComponent<Rigidbody>();
    Walker* w = AddWalker({0, 0, 0}, {10, 0, 0});
    Recorder* onWalker = w->gameObject().AddComponent<Recorder>();
    // The exemption covers this pair alone, which is why the wall at x = 2 does not stop the
    // walker.
    world.physics->IgnoreCollision(w->cc, wall);
    Run(1);
    // Unhindered he covers 10 units, past the wall at 2, the trigger at 4 and the ball at 6.
    EXPECT_GT(Pos(w).x, 9);
    // He is inside the zone for several frames but is reported once, and the zone is likewise the
    // only trigger entry on his own side.
    ASSERT_EQ(onZone->entered.size(), 1u);
    EXPECT_EQ(onZone->entered[0], w->cc);
    EXPECT_EQ(onWalker->entered.size(), 1u);
}

TEST_F(Controllers, PlacedByItsTransformAndStillWhenSwitchedOff) {
    AddGround();
    Walker* keeper = AddWalker({10, 0, 0});
    Walker* runner = AddWalker({0, 0, 0}, {10, 0, 0});
    keeper->transform().SetPosition({3, 0, 0});  // moved by game code, not by Move
    Run(1);
    // 3 - 0.8 - 0.08 = 2.12. Had the keeper's controller stayed at x = 10, the runner would have
    // gone on to about 9.
    EXPECT_NEAR(Pos(runner).x, 3 - 2 * kRadius - kSkin, 0.02f);
    runner->cc->SetEnabled(false);
    // A disabled controller ignores the move: no flags come back and the position stays as it was.
    EXPECT_EQ(runner->cc->Move({-5, 0, 0}), CollisionFlags::None);
    EXPECT_NEAR(Pos(runner).x, 3 - 2 * kRadius - kSkin, 0.02f);
}

}  // namespace
