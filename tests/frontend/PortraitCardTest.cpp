// A phone turned upright in a match: the turn card comes, the match pauses
// as its pause button would, and turned back the card goes and the match
// waits on its pause menu.
#include "engine/ui/EventSystem.h"
#include "frontend/PortraitCard.h"
#include "screens/UISystem.h"
#include "tests/sim/match/MatchFixture.h"
#include "tests/support/GameRun.h"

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

// The same through the binary, as a script turns the phone: the trace says
// it, and the match waits on its pause menu after the phone is turned back.
TEST(PortraitCardRun, AScriptTurnsThePhoneInAMatch) {
    const auto dir = gamerun::FreshDir("portrait-card");
    gamerun::Run r =
        gamerun::Play(dir,
                      "1.5 key down Return\n1.6 key up Return\n"
                      "3 window size 1080x2340\n4 window size 2340x1080\n",
                      "--scene Court1 --platform android --window 2340x1080 --dpi 400 --seconds 5");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<std::string> said;
    for (const auto& f : r.frames)
        for (const auto& line : f["log"]) {
            const std::string l = line.get<std::string>();
            if (l.rfind("portrait card", 0) == 0 || l.rfind("match paused", 0) == 0 ||
                l.rfind("touch controls", 0) == 0)
                said.push_back(l);
        }
    ASSERT_GE(said.size(), 4u);
    EXPECT_EQ(said[0], "touch controls: 12 mm buttons, a 22 mm stick at 400 dpi (the display's)");
    EXPECT_EQ(said[1], "portrait card: shown (the screen is 1080 x 2340)");
    EXPECT_EQ(said[2], "match paused: the screen is too narrow");
    EXPECT_EQ(said.back(), "portrait card: gone (the screen is 2340 x 1080)");
    EXPECT_EQ(r.frames.back()["screens"], nlohmann::json::array({"PauseMenuUI"}));
}

TEST(PortraitCardRun, AWindowSizeLineOutOfRangeIsRefused) {
    const auto dir = gamerun::FreshDir("portrait-card-bad");
    gamerun::Run r = gamerun::Play(dir, "1 window size 100x2340\n", "--seconds 1");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find(":1: window size needs WIDTHxHEIGHT from 320x240 to 7680x4320"),
              std::string::npos)
        << r.output;
}

}  // namespace toop::testing
