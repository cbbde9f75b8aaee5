// The goal card and the goal replay name the scorer and the score; the HUD's
// score reads at a glance; the name over the controlled footballer never
// covers the play near the far touch line.
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "footballers/Player.h"
#include "presentation/MatchScreens.h"
#include "screens/ButtonPath.h"
#include "screens/UISystem.h"
#include "tests/sim/match/MatchFixture.h"
#include "tests/support/Overlaps.h"

using Gameplay::GameStates;

namespace toop::testing {

// Plays a match to a goal or into open play and checks what its screens show: the texts of the
// goal card and replay caption, the drawn size of the HUD's score, and where the name label lies
// against its footballer. Each test calls StartMatch itself, because the HUD tests must set
// fullPresentation before it. ScoreForSide1 needs a started match and returns the footballer whose
// name the screens should carry.
class GoalCard : public MatchFixture {
protected:
    // Side 1 scores, its footballer at place 1 the last on the ball.
    Gameplay::Player* ScoreForSide1() {
        KickOff();
        Step();
        Gameplay::Player* scorer = gc().Team1->Players[1];
        // Set before the ball goes in, because the goal is counted in the step that follows
        // PlaceBall.
        gc().Team1->LastBallPlayer = scorer;
        PlaceBall(InsideGoal(gc().Goal2));
        Step();
        return scorer;
    }
};

TEST_F(GoalCard, TheCardAndTheReplayNameTheScorerAndTheScore) {
    StartMatch();
    Gameplay::Player* scorer = ScoreForSide1();
    ASSERT_EQ(gc().GameState, GameStates::Goal);
    StepSeconds(0.6f);
    engine::GameObject* card = UISystem::FindOpenUIByName("GoalUI");
    ASSERT_NE(card, nullptr);
    auto* goal = card->GetComponent<Gameplay::GoalCard>();
    ASSERT_TRUE(goal && goal->m_Scorrer && goal->m_ScoreText);
    ASSERT_NE(scorer->PlayerData, nullptr);
    // Compared with the scorer's own data and not a fixed name, so a change of squad does not
    // break the test.
    EXPECT_EQ(goal->m_Scorrer->text, scorer->PlayerData->m_TitleFarsi);
    EXPECT_EQ(goal->m_ScoreText->text, "1 - 0");

    StepSeconds(3.5f);  // the card has gone, the kick-off waits
    // Ends the match now instead of playing it out, since the highlights button is on the end
    // menu.
    gc().HandleEnd();
    StepSeconds(1.1f);
    ASSERT_TRUE(UI::ClickButtonPath("MatchEndMenuUI/BtnHighlights"));
    Step();
    engine::GameObject* end = UISystem::FindOpenUIByName("MatchEndMenuUI");
    ASSERT_NE(end, nullptr);
    engine::Transform* caption = end->transform().Find("HighlightCaption");
    ASSERT_NE(caption, nullptr);
    const std::string line = caption->gameObject().GetComponent<engine::Text>()->text;
    // Looks for the name and the score inside the line, so the caption may hold other words around
    // them.
    EXPECT_NE(line.find(scorer->PlayerData->m_TitleFarsi), std::string::npos) << line;
    EXPECT_NE(line.find("1 - 0"), std::string::npos) << line;
}

TEST_F(GoalCard, TheHudScoreIsLargeAndItsZeroIsNoDot) {
    fullPresentation = true;
    StartMatch();
    KickOff();
    Step();
    engine::GameObject* hud = UISystem::FindOpenUIByName("MatchUI");
    ASSERT_NE(hud, nullptr);
    auto* ui = hud->GetComponent<Gameplay::MatchUI>();
    ASSERT_EQ(ui->m_ScoresTxt[0]->text, "0");
    const engine::Vector2 screen{1280, 720};
    // Builds the drawing lists for a 1280 by 720 screen, so the size can be measured without a
    // window. The score's elements are then picked out by comparing the graphic pointer.
    const engine::UIFrame frame = engine::BuildUIFrame(world(), screen);
    for (engine::Text* score : ui->m_ScoresTxt)
        for (const engine::UICanvasBatch& c : frame.canvases)
            for (const engine::UIElement& e : c.elements)
                if (e.graphic == score) {
                    // The scale is 720 / 900 = 0.8 pixels to a canvas unit, so the 30 pixels asked
                    // for below are 37.5 units of ink.
                    const engine::Rect ink = shots::InkBox(e, *score, screen.y / 900);
                    // A Persian zero at the old size was a dot of about 8 pixels.
                    EXPECT_GE(ink.height, 30) << "a 0 reads at a glance";
                    EXPECT_GE(ink.width, 24);
                }
}

TEST_F(GoalCard, TheNameOverTheControlledFootballerLeavesThePlayNearTheFarTouchLine) {
    fullPresentation = true;
    StartMatch();
    KickOff();
    Step(5);
    engine::GameObject* hud = UISystem::FindOpenUIByName("MatchUI");
    ASSERT_NE(hud, nullptr);
    auto* ui = hud->GetComponent<Gameplay::MatchUI>();
    Gameplay::TeamControl* team = gc().PlayerTeam;
    // A negative InControlPlayer cannot be used as an index into Players, so the test stops here.
    ASSERT_TRUE(team && team->InControlPlayer >= 0);
    Gameplay::Player* p = team->Players[team->InControlPlayer];
    engine::Camera* cam = engine::Camera::main(world());
    ASSERT_NE(cam, nullptr);
    const float far = Gameplay::Court::MainCourt->FieldSize.z;
    // Which touch line is the far one: the one higher on the screen.
    const float farZ =
        cam->WorldToScreenPoint({0, 0, far}).y > cam->WorldToScreenPoint({0, 0, -far}).y ? far : -far;
    // First the middle of the pitch, then 95% of the way to the far touch line; the label must
    // choose a different side of the footballer in each.
    for (float z : {0.0f, farZ * 0.95f}) {
        SCOPED_TRACE(z);
        p->transform().SetPosition({2, 0, z});
        // The step lets the camera and the label react to the new position before either is
        // measured.
        Step();
        const float ppu = 720.0f / 900;
        const engine::Vector3 feet = cam->WorldToScreenPoint(p->transform().position());
        // The head is taken as 1.8 units above the feet.
        const engine::Vector3 head =
            cam->WorldToScreenPoint(p->transform().position() + engine::Vector3{0, 1.8f, 0});
        engine::EventSystem::Ensure(world()).frame();
        const engine::Rect label =
            ui->m_PlayerNamePanel->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        // Converts canvas units to screen pixels, with y up in both. A label at 500 with a height
        // of 40 runs from 400 to 432.
        const float bottom = label.y * ppu, top = (label.y + label.height) * ppu;
        // The label must lie wholly above the head or wholly below the feet; any overlap between
        // the two heights fails.
        EXPECT_TRUE(bottom >= head.y || top <= feet.y) << "the label covers its own footballer";
        if (z != 0) {
            EXPECT_LE(top, feet.y) << "near the far touch line the label goes under the feet";
        } else {
            EXPECT_GE(bottom, head.y) << "elsewhere it floats over the head";
        }
        // The label's top must stay under 576 pixels, which leaves the upper fifth of the screen
        // to the scoreboard.
        EXPECT_LT(top, 720 * 0.8f) << "clear of the scoreboard";
    }
}

}  // namespace toop::testing
