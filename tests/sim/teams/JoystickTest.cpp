// The touch controls: the floating stick and the four buttons, read on the
// touch platform (the desktop mouse stands in for the finger).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "teams/InputControl.h"
#include "teams/Joystick.h"
#include "tests/sim/match/MatchFixture.h"
#include "tests/support/GameRun.h"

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
              stick().LeftStick->m_RestPosition);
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

namespace toop::testing {

// The controls' layout for a screen and a density: every button inside the
// screen and in its right 40 % (the left 60 % moves the stick), none over
// another, the four no higher than the share given, the stick's base in the
// left part; at full size when the screen holds it.
TEST(TouchLayoutRules, MillimetresOnTheGlassShrinkingOnlyToFit) {
    struct Case {
        float width, height, dpi;
        float expectDpi;
        bool reported, fullSize;
    } cases[] = {
        {2340, 1080, 400, 400, true, true},    // a 6.4-inch phone
        {1920, 1080, 400, 400, true, true},    // the same height, narrower
        {1600, 720, 270, 270, true, true},     // a small phone
        {1280, 720, 320, 320, true, false},    // a denser small phone: shrinks
        {1280, 720, 0, 160, false, true},      // the display does not say
        {1280, 720, 20000, 160, false, true},  // says something unbelievable
        {320, 240, 160, 160, true, false},     // the smallest window
    };
    const TouchSizes sizes;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                     std::to_string(c.dpi));
        const TouchLayout l = LayoutTouchControls(sizes, {c.width, c.height}, c.dpi);
        EXPECT_EQ(l.dpi, c.expectDpi);
        EXPECT_EQ(l.dpiReported, c.reported);
        EXPECT_EQ(l.scale == 1, c.fullSize) << l.scale;
        const float ppu = c.height / 900, canvasWidth = c.width / ppu;
        const float mm = l.buttonDiameter * ppu / (l.dpi / 25.4f);
        EXPECT_NEAR(mm, sizes.buttonDiameter * l.scale, 1e-3f);
        float top = 0;
        for (size_t i = 0; i < 4; ++i) {
            const engine::Vector2 p{canvasWidth + l.buttonCentres[i].x, l.buttonCentres[i].y};
            const float r = l.buttonDiameter / 2;
            EXPECT_GE(p.x - r, 0.6f * canvasWidth) << "button " << i;
            EXPECT_LE(p.x + r, canvasWidth) << "button " << i;
            EXPECT_GE(p.y - r, 0) << "button " << i;
            top = std::max(top, p.y + r);
            for (size_t j = 0; j < i; ++j)
                EXPECT_GT((l.buttonCentres[i] - l.buttonCentres[j]).magnitude(), l.buttonDiameter)
                    << "buttons " << i << " and " << j;
        }
        EXPECT_LE(top, sizes.largestHeightShare * 900 + 1e-3f);
        const float s = l.stickDiameter / 2;
        EXPECT_GE(l.stickRest.x - s, 0);
        EXPECT_GE(l.stickRest.y - s, 0);
        EXPECT_LE(l.stickRest.x + s, 0.6f * canvasWidth);
    }
}

// In a match on a phone: a button is 12 mm across in the screen's pixels
// and a tap at its middle presses it; the log says the sizes once.
TEST_F(TouchControls, ButtonsAreMillimetresAcrossWhateverThePixels) {
    for (engine::Vector2 screen : {engine::Vector2{2340, 1080}, engine::Vector2{1920, 1080}}) {
        stick().m_DisplayDpi = 400;
        engine::EventSystem::Ensure(world()).screenPixels = screen;
        Step();
        const engine::Rect r =
            stick().ButtonB->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        const float ppu = screen.y / 900;
        EXPECT_NEAR(r.width * ppu, 12 * 400 / 25.4f, 0.5f);
        const Vector2 middle{(r.x + r.width / 2) * ppu, (r.y + r.height / 2) * ppu};
        Touch(7, middle, TouchPhase::Began);
        EXPECT_TRUE(stick().ButtonB->Pressed);
        Touch(7, middle, TouchPhase::Ended);
    }
    const auto& log = world().log.All();
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "touch controls: 12 mm buttons, a 22 mm stick at 400 dpi (the display's)"),
              log.end());
}

TEST(TouchLayoutRules, ABrokenSizesFileStopsTheGameNamingTheField) {
    const std::filesystem::path shipped = std::filesystem::path(TOOP_SOURCE_DIR) / "content";
    const auto dir = gamerun::FreshDir("touch-content");
    std::filesystem::copy(shipped, dir / "content");
    std::string text;
    {
        std::ifstream in(shipped / "touch.json");
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string from = "\"knobDiameter\": 10";
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\"knobDiameter\": 30");  // larger than its stick
    std::ofstream(dir / "content" / "touch.json", std::ios::trunc) << text;
    gamerun::Run r = gamerun::Play(dir, "", "--seconds 0.1 --content " + (dir / "content").string());
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("touch.json: knobDiameter: is larger than stickDiameter"), std::string::npos)
        << r.output;
}

}  // namespace toop::testing
