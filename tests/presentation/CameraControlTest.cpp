// The match camera: settings, the follow clamp, the shake rule, the keypad
// keys and the timed move.
#include "data/DataStorage.h"
#include "presentation/CameraControl.h"
#include "presentation/CameraLerpMove.h"
#include "tests/sim/match/MatchFixture.h"

using engine::Vector3;
using Gameplay::CameraControl;
using Gameplay::CameraStates;

namespace toop::testing {

// Drives the match camera through a running match, then the menu camera in a bare world, and
// checks the numbers they hold. MatchCamera starts a match before each test, because cam() follows
// a static pointer to the match's camera. The tests change settings, the ball or the keys, step
// the world and read the camera's fields. Keys are pressed through the readInput hook, which stays
// in place until it is replaced.
class MatchCamera : public MatchFixture {
protected:
    void SetUp() override { StartMatch(); }
    CameraControl& cam() { return *CameraControl::MainCameraControl; }
};

TEST_F(MatchCamera, SettingsMapToDistanceAndAngle) {
    struct Case {
        int distance, angle;
        // The wanted values are 30 + 2 * distance and 25 + 4.5 * angle, so 5 and 5 give 40 and
        // 47.5. The last row lies outside 0 to 10: 20 counts as 10 and -3 as 0.
        float wantDistance, wantAngle;
    } cases[] = {{5, 5, 40, 47.5f}, {0, 0, 30, 25}, {10, 10, 50, 70}, {20, -3, 50, 25}};
    auto& storage = session->assets().storage;
    for (auto& c : cases) {
        storage.CameraDistance = c.distance;
        storage.CameraAngle = c.angle;
        cam().SetSettings();
        EXPECT_FLOAT_EQ(cam().CameraDistance, c.wantDistance);
        EXPECT_FLOAT_EQ(cam().CameraHeightAngle, c.wantAngle);
    }
}

TEST_F(MatchCamera, FollowedPointStaysFiveUnitsInsideThePitch) {
    KickOff();
    Vector3 S = Gameplay::Court::MainCourt->FieldSize;
    // The ball is put beyond both lines, 3 units in x and 2 in z, so that both axes of the clamp
    // are tested.
    PlaceBall({S.x + 3, 0.25f, -S.z - 2});
    // A kinematic body is not moved by gravity or contacts, so the ball stays where it was put.
    ball().m_RigidBody->SetKinematic(true);
    cam().CameraState = CameraStates::FollowBall;
    cam().SnapToTarget();
    EXPECT_FLOAT_EQ(cam().CameraTarget.x, S.x - 5);
    // The lower limit is -(S.z - 5). With an S.z of 30 the ball would be at -32 and the followed
    // point at -25.
    EXPECT_FLOAT_EQ(cam().CameraTarget.z, 5 - S.z);
    EXPECT_EQ(cam().CameraTarget.y, 0);
    Vector3 d = CameraControl::OffsetDirection(cam().CameraHeightAngle);
    EXPECT_NEAR(engine::Distance(cam().transform().position(), cam().CameraTarget + d * cam().CameraDistance),
                0, 1e-3f);
}

TEST_F(MatchCamera, AWeakerShakeKeepsTheStrengthButRestartsTheTimer) {
    cam().StartShake(0.5f, 2);
    // Uses up part of the first half second, so a timer back at 0.5 can only come from the second
    // call.
    Step(10);
    cam().StartShake(0.5f, 1);
    EXPECT_FLOAT_EQ(cam().ShakeRadius, 2);
    EXPECT_FLOAT_EQ(cam().ShakeTimer, 0.5f);
    StepSeconds(0.6f);
    EXPECT_EQ(cam().ShakeTimer, 0);
    cam().StartShake(0.5f, 1);  // a new shake after the last ended takes its own strength
    EXPECT_FLOAT_EQ(cam().ShakeRadius, 1);
}

TEST_F(MatchCamera, KeypadKeysTurnTheAngleWithinTwentyToEighty) {
    float start = cam().CameraHeightAngle;
    world().hooks.readInput = [](engine::World& w) { w.input.SetKey(engine::KeyCode::KeypadPlus, true); };
    StepSeconds(0.5f);
    // The angle turns 20 degrees a second, so half a second gives 10. The min covers a start above
    // 70, where the upper limit cuts the turn short.
    EXPECT_NEAR(cam().CameraHeightAngle, std::min(80.0f, start + 10), 0.5f);
    StepSeconds(4);
    EXPECT_FLOAT_EQ(cam().CameraHeightAngle, 80);
    world().hooks.readInput = [](engine::World& w) {
        // Plus has to be released here, or both keys would be held at once.
        w.input.SetKey(engine::KeyCode::KeypadPlus, false);
        w.input.SetKey(engine::KeyCode::KeypadMinus, true);
    };
    // Five seconds are worth 100 degrees, more than the 60 between the two limits.
    StepSeconds(5);
    EXPECT_FLOAT_EQ(cam().CameraHeightAngle, 20);
}

TEST_F(MatchCamera, LaptopKeysTurnTheAngleAsTheKeypadDoes) {
    struct Case {
        engine::KeyCode key;
        float sign;
    } cases[] = {{engine::KeyCode::PageUp, 1},
                 {engine::KeyCode::Equals, 1},
                 {engine::KeyCode::PageDown, -1},
                 {engine::KeyCode::Minus, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::KeyName(c.key));
        // From 50, a turn of 10 either way stays between 20 and 80, so the limits cannot hide a
        // wrong rate.
        cam().CameraHeightAngle = 50;
        const engine::KeyCode k = c.key;
        // The key is captured by value because the hook outlives this pass of the loop.
        world().hooks.readInput = [k](engine::World& w) { w.input.SetKey(k, true); };
        StepSeconds(0.5f);
        EXPECT_NEAR(cam().CameraHeightAngle, 50 + c.sign * 10, 0.5f);
        // Released and stepped once, so that the next case starts with no key held.
        world().hooks.readInput = [k](engine::World& w) { w.input.SetKey(k, false); };
        Step();
    }
}

TEST_F(MatchCamera, TimedMoveEndsExactlyAtItsPointWhateverTheCurve) {
    gc().EndMatchIntro();  // stops the intro's fly-in
    Step();
    for (auto curve : {std::function<float(float)>(Gameplay::SmoothEase),
                       std::function<float(float)>([](float t) { return t * t * t; })}) {
        cam().CameraState = CameraStates::Free;
        cam().m_LerpCurve = curve;
        cam().transform().SetPosition({0, 10, -30});
        Vector3 to{6, 12, -25};
        cam().StartCameraMove(to, {0, 0, 0}, 5);
        StepSeconds(2.5f);
        // Half of the five seconds have passed. The cubic curve has covered only 0.5 * 0.5 * 0.5 =
        // 0.125 of the way by then.
        EXPECT_GT(engine::Distance(cam().transform().position(), to), 0.1f);
        StepSeconds(2.6f);
        // The comparison is exact, so the move must finish on the point itself and not merely
        // close to it.
        EXPECT_EQ(cam().transform().position(), to);
    }
}

}  // namespace toop::testing

namespace toop::testing {

TEST(CameraLerpMoveTest, GlidesToThePointInOneSecondAndBobs) {
    engine::World world;
    world.log.echo = false;
    auto* cam = world.CreateGameObject("MenuCamera")->AddComponent<Gameplay::CameraLerpMove>();
    auto* point = world.CreateGameObject("Point");
    point->transform().SetPosition({10, 2, 0});
    world.Frame(0.02f);  // Start: the camera remembers where it stands
    cam->StartCameraMove(&point->transform());
    // 25 frames of 0.02 s make half a second, which is half of the way from 0 to 10.
    for (int i = 0; i < 25; ++i) world.Frame(0.02f);
    EXPECT_NEAR(cam->CameraPos.x, 5, 0.05f);
    for (int i = 0; i < 30; ++i) world.Frame(0.02f);
    EXPECT_FALSE(cam->CameraMove);
    EXPECT_EQ(cam->CameraPos, Vector3(10, 2, 0));
    // The bob: 0.16 units up and down around the point.
    float y = cam->transform().position().y - 2;
    EXPECT_LE(std::fabs(y), 0.16f + 1e-5f);
    // CameraPos is the resting point without the bob; the sine is added only to the transform's
    // height.
    EXPECT_NEAR(y, 0.16f * std::sin(cam->CameraArc), 1e-5f);
}

}  // namespace toop::testing
