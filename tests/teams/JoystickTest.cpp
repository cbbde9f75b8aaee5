// The touch controls: the floating stick and the four buttons, read on the
// touch platform (the desktop mouse stands in for the finger).
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "teams/InputControl.h"
#include "teams/Joystick.h"
#include "tests/match/MatchFixture.h"

using engine::TouchPhase;
using engine::Vector2;

namespace toop::testing {

class TouchControls : public MatchFixture {
protected:
    std::vector<std::function<void(engine::Input&)>> pending;
    void SetUp() override {
        platform = "android";
        StartMatch();
        world().hooks.readInput = [this](engine::World& w) {
            for (auto& f : pending) f(w.input);
            pending.clear();
        };
        gc().EndMatchIntro();
        Step(2);
    }
    void Touch(int id, Vector2 p, TouchPhase phase) {
        pending.push_back([=](engine::Input& in) { in.SetTouch(id, p, phase); });
        Step();
    }
    Joystick& stick() { return *Joystick::GeneralJoystick; }
    // A button's centre in screen pixels (1280 x 720 headless).
    Vector2 Centre(JoystickButton* b) {
        engine::Rect r = b->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        float k = 720.0f / 900.0f;
        return {(r.x + r.width / 2) * k, (r.y + r.height / 2) * k};
    }
};

TEST_F(TouchControls, ShownInReadyToStartOnTheTouchPlatformOnly) {
    EXPECT_TRUE(stick().IsShown());
    EXPECT_TRUE(stick().m_Controls->activeSelf());
    gc().PauseGame();
    Step();
    EXPECT_FALSE(stick().IsShown());
}

TEST_F(TouchControls, StickFollowsALeftFingerOnlyAndDragsItsBase) {
    Touch(1, {1100, 300}, TouchPhase::Began);  // right 40 %: no stick
    EXPECT_EQ(stick().LeftStick->StickDirection, engine::Vector3());
    Touch(2, {200, 200}, TouchPhase::Began);  // a second finger on the left part
    Touch(2, {300, 200}, TouchPhase::Moved);
    EXPECT_NEAR(stick().LeftStick->StickDirection.x, 1, 1e-5f);
    Step();
    auto* input = Gameplay::InputControl::m_Current.get();  // side 1's
    ASSERT_NE(input, nullptr);
    EXPECT_NEAR(input->MoveDirection.x, 1, 1e-5f);  // the stick's x is the pitch's x
    // Far from where it landed, the base is pulled along behind the finger.
    Touch(2, {600, 200}, TouchPhase::Moved);
    float before = stick().LeftStick->m_OriginPosition.x;
    Step(10);
    EXPECT_GT(stick().LeftStick->m_OriginPosition.x, before + 50);
    Touch(2, {600, 200}, TouchPhase::Ended);
    Touch(1, {1100, 300}, TouchPhase::Ended);
    Step();
    EXPECT_EQ(stick().LeftStick->StickDirection, engine::Vector3());
    EXPECT_EQ(engine::RectOf(&stick().LeftStick->Back->gameObject()).anchoredPosition(),
              Joystick_Stick::kRestPosition);
}

TEST_F(TouchControls, ButtonPressedOnceHoldWhileTouchedAgainAfterSlidingBack) {
    JoystickButton* a = stick().ButtonA;
    Vector2 on = Centre(a);
    Touch(3, on, TouchPhase::Began);
    EXPECT_TRUE(a->Pressed);
    EXPECT_TRUE(a->Hold);
    Step();
    EXPECT_FALSE(a->Pressed);
    EXPECT_TRUE(a->Hold);
    Touch(3, {on.x - 400, on.y}, TouchPhase::Moved);  // slid off
    EXPECT_FALSE(a->Hold);
    Touch(3, on, TouchPhase::Moved);  // and back on: pressed again for one frame
    EXPECT_TRUE(a->Pressed);
    Step();
    EXPECT_FALSE(a->Pressed);
    EXPECT_NE(std::find(world().log.All().begin(), world().log.All().end(), "ButtonA- Pressed"),
              world().log.All().end());
}

class DesktopControls : public MatchFixture {};

TEST_F(DesktopControls, HiddenAndUnreadOnTheDesktop) {
    StartMatch();
    gc().EndMatchIntro();
    Step(2);
    EXPECT_TRUE(Joystick::GeneralJoystick->IsShown());                  // the match's flag
    EXPECT_FALSE(Joystick::GeneralJoystick->m_Controls->activeSelf());  // nothing drawn or read
}

}  // namespace toop::testing
