// Value rows read right to left: the caption on the right, then the value
// between its two arrows. The arrow that raises the value stands on the left
// and points left (where larger values lie in such a row), the one that
// lowers it on the right and points right. The controls screen names keys in
// Persian and writes the dead zone with the Persian decimal separator.
#include "data/ControlBindings.h"
#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/MatchOptionMenu.h"
#include "tests/frontend/MatchSetupFixture.h"
#include "tests/sim/match/MatchFixture.h"

namespace {

struct Row {
    const char* raise;
    const char* lower;
    const char* value;  // the value label, a sibling of the arrows
};

float MiddleX(engine::GameObject* obj) {
    engine::Rect r = obj->GetComponent<engine::RectTransform>()->canvasRect();
    return r.x + r.width / 2;
}

std::string Arrow(engine::GameObject* button) {
    auto* t = button->GetComponentInChildren<engine::Text>();
    return t ? t->text : "";
}

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::Transform* t = parent ? parent->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// Checks one row of an open screen, then that the left arrow raises `read`.
void ExpectRow(engine::World& world, engine::GameObject* screen, const Row& row,
               const std::function<float()>& read, const std::function<void(const char*)>& press) {
    SCOPED_TRACE(row.raise);
    engine::EventSystem::Ensure(world).frame();
    std::vector<engine::Button*> buttons;
    screen->GetComponentsInChildren(buttons);
    engine::GameObject *raise = nullptr, *lower = nullptr;
    for (engine::Button* b : buttons) {
        if (b->gameObject().name == row.raise) raise = &b->gameObject();
        if (b->gameObject().name == row.lower) lower = &b->gameObject();
    }
    ASSERT_TRUE(raise && lower);
    engine::GameObject* value = Child(&raise->transform().parent()->gameObject(), row.value);
    ASSERT_NE(value, nullptr);
    EXPECT_LT(MiddleX(raise), MiddleX(value));
    EXPECT_LT(MiddleX(value), MiddleX(lower));
    EXPECT_EQ(Arrow(raise), "<");
    EXPECT_EQ(Arrow(lower), ">");
    const float before = read();
    press(row.lower);
    press(row.raise);
    press(row.raise);
    EXPECT_GT(read(), before) << "the left arrow raises the value";
}

struct ValueRows : setuptest::MenuRun {};

TEST_F(ValueRows, MatchLengthGoalLimitAndDeadZoneRaiseToTheLeft) {
    engine::GameObject* options = OpenAlone("MatchOptionsMenuUI");
    Frames(30);
    auto* menu = Behaviour<UI::MatchOptionMenu>("MatchOptionsMenuUI");
    ASSERT_NE(menu, nullptr);
    auto press = [this](const char* b) { Click(b); };
    // From values inside the range, so that a step each way does not wrap.
    ExpectRow(
        world(), options, {"BtnTimeNext", "BtnTimePrev", "Value"},
        [&] { return static_cast<float>(menu->TimeNum); }, press);
    Click("BtnScoreNext");
    ExpectRow(
        world(), options, {"BtnScoreNext", "BtnScorePrev", "Value"},
        [&] { return static_cast<float>(menu->ScoreNum); }, press);
    engine::GameObject* controls = OpenAlone("ControlsUI");
    Frames(30);
    ExpectRow(
        world(), controls, {"BtnDeadZoneNext", "BtnDeadZonePrev", "DeadZoneValue"},
        [&] { return assets().controls.m_PadDeadZone; }, press);
}

TEST_F(ValueRows, TheControlsScreenNamesKeysInPersianWithThePersianDecimalSeparator) {
    engine::GameObject* controls = OpenAlone("ControlsUI");
    Frames(2);
    std::vector<engine::Text*> texts;
    controls->GetComponentsInChildren(texts);
    auto named = [&](const std::string& name) -> engine::Text* {
        for (engine::Text* t : texts)
            if (t->gameObject().name == name) return t;
        return nullptr;
    };
    const char* const arrows[] = {"جهت بالا", "جهت پایین", "جهت چپ", "جهت راست"};
    for (int i = 0; i < 4; ++i) {
        engine::Text* key = named("Key_" + std::to_string(i));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->text, engine::ToDisplayForm(arrows[i]));
    }
    ASSERT_NE(named("DeadZoneValue"), nullptr);
    const std::u32string shown = named("DeadZoneValue")->Glyphs();  // "۰٫۲۰" by default
    EXPECT_NE(shown.find(engine::Text::kPersianDecimalSeparator), std::u32string::npos)
        << engine::EncodeUtf8(shown);
    EXPECT_EQ(shown.find(U'.'), std::u32string::npos);
}

}  // namespace

namespace toop::testing {

struct PauseRows : MatchFixture {};

TEST_F(PauseRows, TheCameraRowsRaiseToTheLeft) {
    StartMatch();
    KickOff();
    Step();
    gc().PauseGame();
    Step(30);
    engine::GameObject* pause = UISystem::FindOpenUIByName("PauseMenuUI");
    ASSERT_NE(pause, nullptr);
    auto& storage = session->assets().storage;
    auto press = [this](const char* b) {
        UI::ClickButtonPath(b);
        Step();
    };
    ExpectRow(
        world(), pause, {"BtnCamAngleNext", "BtnCamAnglePrev", "زاویه دوربینValue"},
        [&] { return static_cast<float>(storage.CameraAngle); }, press);
    ExpectRow(
        world(), pause, {"BtnCamDisNext", "BtnCamDisPrev", "فاصله دوربینValue"},
        [&] { return static_cast<float>(storage.CameraDistance); }, press);
}

}  // namespace toop::testing
