// The routine-driven loops: start delay, cycles and rests in game time, the
// rest height of the pulsing types, switching off and bad durations.
#include <cmath>

#include "tests/uianim/AnimFixture.h"
#include "uianim/UIAnimLoop_RotateA.h"
#include "uianim/UiAnim_Loop_ScaleA.h"

using namespace animtest;

namespace {

TEST_F(AnimFixture, TallPulseRestsRaisedThenBeatsTwiceThenRestsAgain) {
    auto* pulse = element->AddComponent<UiAnim_Loop_ScaleA>();
    // The type is set before the first frame runs, so the raised pose is already there when the
    // delay begins.
    pulse->m_Type = 1;
    // The start delay: standing 1.06 tall.
    for (int i = 0; i < 55; ++i) {
        Frame();
        ASSERT_NEAR(Scale().y, 1.06f, 1e-5f) << "frame " << i;
        ASSERT_EQ(Scale().x, 1);
    }
    Frames(6);  // past one second: the cycle has begun
    // One cycle: two beats down to 0.94 and back.
    int beats = 0;
    // A beat is counted on falling below 0.95, and the next only after rising above 1.05. The gap
    // between the two limits keeps one slow trough from being counted twice.
    bool low = false;
    float lowest = 2;
    for (int i = 0; i < 60; ++i) {
        Frame();
        lowest = std::min(lowest, Scale().y);
        if (!low && Scale().y < 0.95f) ++beats, low = true;
        if (low && Scale().y > 1.05f) low = false;
    }
    EXPECT_EQ(beats, 2);
    EXPECT_NEAR(lowest, 0.94f, 0.002f);
    // The rest between cycles, raised again.
    Frames(3);
    for (int i = 0; i < 50; ++i) {
        Frame();
        ASSERT_NEAR(Scale().y, 1.06f, 1e-5f) << "rest frame " << i;
    }
}

TEST_F(AnimFixture, ScaleTypesAndTheFullTurn) {
    struct Case {
        int type;
        Vector3 atRest;
    };
    // Types 1 and 2 rest raised at 1.06. A number that is none of the known types, here 7, rests
    // at plain size like type 0.
    const Case cases[] = {{0, {1, 1, 1}}, {1, {1, 1.06f, 1}}, {2, {1, 1.06f, 1}}, {7, {1, 1, 1}}};
    for (const Case& c : cases) {
        GameObject* obj =
            engine::CreateUIObject(world, "Pulse" + std::to_string(c.type), &canvas->transform());
        obj->AddComponent<UiAnim_Loop_ScaleA>()->m_Type = c.type;
        // Two frames are still within the start delay, so this is the resting pose and not a point
        // of the cycle.
        Frames(2);
        const Vector3 s = obj->transform().localScale();
        EXPECT_NEAR(s.x, c.atRest.x, 1e-5f) << c.type;
        EXPECT_NEAR(s.y, c.atRest.y, 1e-5f) << c.type;
    }
    world.BeginBuild();  // as in a template: the fields are set before it is enabled
    auto* turn = element->AddComponent<UIAnimLoop_RotateA>();
    turn->m_Type = 2;
    turn->m_StartDelay = 0;
    world.EndBuild();
    Frames(2);
    Frames(29);  // half the cycle
    const float deg =
        engine::Quaternion::Angle(engine::Quaternion::identity(), element->transform().localRotation());
    // One frame turns it by about 6 degrees, so the tolerance of 7 allows for being one frame off
    // the middle.
    EXPECT_NEAR(deg, 180, 7) << "half a turn halfway through the cycle";
}

TEST_F(AnimFixture, SwitchedOffFreezesAndPauseHolds) {
    world.BeginBuild();
    auto* pulse = element->AddComponent<UiAnim_Loop_ScaleA>();
    pulse->m_Type = 2;
    pulse->m_StartDelay = 0;
    world.EndBuild();
    Frames(10);
    // Makes sure that the pulse is moving. In its resting pose it would look frozen with or
    // without the switch.
    ASSERT_NE(Scale(), Vector3(1, 1.06f, 1)) << "cycling";
    pulse->SetEnabled(false);
    const Vector3 frozen = Scale();
    Frames(40);
    EXPECT_EQ(Scale(), frozen);
    pulse->SetEnabled(true);
    world.SetTimeScale(0);
    Frames(5);
    // The progress is read after game time has stopped, so any later change could not come from
    // the clock.
    const float lerp = pulse->m_Lerp;
    Frames(60);
    EXPECT_EQ(pulse->m_Lerp, lerp) << "no game time, no progress";
    world.SetTimeScale(1);
    Frames(20);
    EXPECT_GT(pulse->m_Lerp, lerp);
}

TEST_F(AnimFixture, LoopWithNoDurationKeepsItsPoseAndSaysSoOnce) {
    for (float duration : {0.0f, -1.0f}) {
        GameObject* obj = engine::CreateUIObject(world, "Stuck" + std::to_string(static_cast<int>(duration)),
                                                 &canvas->transform());
        // A scale that no pulse type rests at, so taking up even the resting pose would show.
        obj->transform().SetLocalScale({2, 2, 1});
        auto* pulse = obj->AddComponent<UiAnim_Loop_ScaleA>();
        pulse->m_Duration = duration;
        pulse->m_StartDelay = 0;
        Frames(90);
        EXPECT_EQ(obj->transform().localScale(), Vector3(2, 2, 1));
        // The two objects have different names, so each duration must give its own single message,
        // even after 90 frames.
        EXPECT_EQ(Logged("UiAnim_Loop_ScaleA: Screen/" + obj->name + " has a duration of 0 or less"), 1);
    }
}

}  // namespace
