// A friendly set up through the screens, from the team choice to the kick-off
// in the chosen stadium with the chosen length: in-process, and as the game
// binary run with a click script (read back from the trace and the store).
#include "data/Contents.h"
#include "engine/store/SealedInt.h"
#include "match/GameControl.h"
#include "tests/frontend/MatchSetupFixture.h"
#include "tests/support/GameRun.h"

namespace setuptest {
namespace {

using Flow = MenuRun;

TEST_F(Flow, FriendlyFromTheTeamScreenKicksOffInTheBoughtStadiumWithTheChosenLength) {
    assets().gameplay.m_MatchMode = ScriptableObjects::MatchModes::Friendly;  // the menu's friendly button
    assets().storage.Coins = assets().contents.m_Stadiums[1]->m_PriceInCoin;
    OpenAlone("TeamMenuUI");
    Click("TeamPanel_1/BtnRight");
    Click("BtnNext");
    ASSERT_TRUE(IsOpen("SquadUI"));
    Click("BtnNext");
    ASSERT_TRUE(IsOpen("MatchOptionsMenuUI"));
    for (const char* b :
         {"BtnTimePrev", "BtnScoreNext", "BtnScoreNext", "BtnNext_court", "BtnPurchase_field", "yes"})
        ASSERT_TRUE(Click(b)) << b;
    Click("BtnNext");
    Frames(3);
    EXPECT_EQ(world().activeSceneName(), assets().contents.m_Stadiums[1]->m_SceneName);
    const auto& g = assets().gameplay;
    EXPECT_EQ(*g.m_MatchTeams, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(g.MatchMaxTime, 3);
    EXPECT_EQ(g.MatchMaxScore, 2);
    EXPECT_EQ(g.m_FieldNum, 1);
    Gameplay::GameControl* gc = Gameplay::GameControl::m_Main.get();
    ASSERT_TRUE(gc);
    EXPECT_EQ(gc->MatchLimitTime, 180);
    EXPECT_EQ(gc->MaxScore, 2);
}

// ------------------------------------------------------- the game binary

// The match clock as the match in that scene set it (it only counts down).
double ClockSetIn(const gamerun::Run& run, const std::string& scene) {
    double most = 0;
    for (const auto& f : run.frames)
        if (f["scene"] == scene) most = std::max(most, f["matchTime"].get<double>());
    return most;
}

bool Reached(const gamerun::Run& run, const std::string& scene) {
    for (const auto& f : run.frames)
        if (f["scene"] == scene) return true;
    return false;
}

struct Binary : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = gamerun::FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes straight into the saved progress, as an earlier run would have.
    void SeedCoins(int coins) {
        gamerun::Store store(dir);
        engine::SealedInt::Seal(store.kv, "Coins", coins);
        store.kv.Flush();
    }
    int Coins() {
        gamerun::Store store(dir);
        return engine::SealedInt::Read(store.kv, "Coins").value;
    }
    // The menu scene from the team screen on, one click every 0.4 s.
    gamerun::Run Run(const std::vector<std::string>& clicks, double seconds) {
        std::string script = "0.3 show TeamMenuUI\n";
        double t = 0.7;
        for (const std::string& c : clicks) {
            script += std::to_string(t) + " click " + c + "\n";
            t += 0.4;
        }
        gamerun::Run run =
            gamerun::Play(dir, script, "--scene MainMenu --seconds " + std::to_string(seconds));
        EXPECT_TRUE(run.Opened("MatchOptionsMenuUI")) << "the squad screen's Next leads to the options";
        return run;
    }
};

const std::vector<std::string> kToOptions = {"TeamPanel_1/BtnRight", "BtnNext", "BtnNext"};

std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Binary, ScriptedFriendlyPlaysInTheChosenStadiumForTheChosenLength) {
    SeedCoins(300);  // the city hall's price
    gamerun::Run run =
        Run(Then(kToOptions, {"BtnTimePrev", "BtnNext_court", "BtnPurchase_field", "yes", "BtnNext"}), 7);
    ASSERT_TRUE(Reached(run, "Court2")) << "the stadium bought and chosen";
    EXPECT_EQ(ClockSetIn(run, "Court2"), 180);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(gamerun::Store(dir).Int("StadiumUnlock_1"), 1);
}

TEST_F(Binary, BallBoughtWithExactlyEnoughIsStillOwnedInTheNextRun) {
    SeedCoins(150);  // the street ball's price
    gamerun::Run first = Run(Then(kToOptions, {"BtnNext_ball", "BtnPurchase_ball", "yes"}), 4);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(gamerun::Store(dir).Int("BallUnlock_1"), 1);
    // A locked ball would stop Next with the locked-item box; the options open
    // on the ball bought, which starts the match.
    gamerun::Run second = Run(Then(kToOptions, {"BtnNext"}), 5);
    EXPECT_FALSE(second.Opened("UIMessage_A"));
    EXPECT_TRUE(Reached(second, "Court1"));
    EXPECT_TRUE(second.Logged("MatchOptionMenu: the match: 5 min, limit 0, ball 1, stadium 0, floor 0"));
    EXPECT_EQ(gamerun::Store(dir).Int("BallUnlock_1"), 1);
}

}  // namespace
}  // namespace setuptest
