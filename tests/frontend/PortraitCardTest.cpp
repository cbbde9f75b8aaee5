// A phone turned upright in a match: the turn card comes, the match pauses
// as its pause button would, and turned back the card goes and the match
// waits on its pause menu.
#include "engine/ui/EventSystem.h"
#include "frontend/PortraitCard.h"
#include "frontend/UISystem.h"
#include "tests/match/MatchFixture.h"

namespace toop::testing {

class PortraitCardInMatch : public MatchFixture {
protected:
    void Turn(float width, float height) {
        engine::EventSystem::Ensure(world()).screenPixels = {width, height};
        Step(2);
    }
    bool Logged(const std::string& line) {
        const auto& log = world().log.All();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

TEST_F(PortraitCardInMatch, TurningUprightPausesAndTurningBackLeavesThePauseMenu) {
    platform = "android";
    StartMatch();
    gc().EndMatchIntro();
    Step(2);
    auto* card = world().FindObjectOfType<UI::PortraitCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->IsShown());
    EXPECT_FALSE(card->m_Card->activeSelf());
    Turn(1280, 1024);  // 5:4 is still wide enough
    EXPECT_FALSE(card->IsShown());
    Turn(1080, 2340);
    EXPECT_TRUE(card->IsShown());
    EXPECT_TRUE(card->m_Card->activeInHierarchy());
    EXPECT_TRUE(gc().Pause);
    EXPECT_TRUE(UISystem::FindOpenUIByName("PauseMenuUI"));
    EXPECT_TRUE(Logged("portrait card: shown (the screen is 1080 x 2340)"));
    EXPECT_TRUE(Logged("match paused: the screen is too narrow"));
    Turn(2340, 1080);
    EXPECT_FALSE(card->IsShown());
    EXPECT_TRUE(Logged("portrait card: gone (the screen is 2340 x 1080)"));
    EXPECT_TRUE(gc().Pause) << "the player resumes when ready";
    EXPECT_TRUE(UISystem::FindOpenUIByName("PauseMenuUI"));
}

TEST_F(PortraitCardInMatch, AskedDuringAGoalThePauseComesWithTheHud) {
    StartMatch();
    gc().EndMatchIntro();
    Step(2);
    UISystem::RemoveUI("MatchUI");  // as while a goal is celebrated
    Turn(720, 1600);
    EXPECT_FALSE(gc().Pause);
    UISystem::ShowUI("MatchUI");
    Step(2);
    EXPECT_TRUE(gc().Pause);
}

}  // namespace toop::testing
