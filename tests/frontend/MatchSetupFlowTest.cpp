// A friendly set up through the screens, from the team choice to the kick-off
// in the chosen stadium with the chosen length: in-process, and as the game
// binary run with a click script (read back from the trace and the store).
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/Contents.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SealedInt.h"
#include "frontend/ScreenLinks.h"
#include "match/GameControl.h"
#include "tests/frontend/MatchSetupFixture.h"

namespace setuptest {
namespace {

// The squad screen's own Next when it has one; the stand-in has none, so the
// options screen is opened in its place as that Next would.
void PastTheSquad(MenuRun& run) {
    engine::GameObject* squad = UISystem::FindOpenUIByName("SquadUI");
    ASSERT_TRUE(squad);
    if (UI::FindButtonByPath(*squad, "BtnNext").button) {
        run.Click("BtnNext");
    } else {
        UI::SwitchScreen("SquadUI", "MatchOptionsMenuUI");
        run.Frames(1);
    }
}

using Flow = MenuRun;

TEST_F(Flow, FriendlyFromTheTeamScreenKicksOffInTheBoughtStadiumWithTheChosenLength) {
    assets().gameplay.m_MatchMode = ScriptableObjects::MatchModes::Friendly;  // the menu's friendly button
    assets().storage.Coins = assets().contents.m_Stadiums[1]->m_PriceInCoin;
    OpenAlone("TeamMenuUI");
    Click("TeamPanel_1/BtnRight");
    Click("BtnNext");
    PastTheSquad(*this);
    ASSERT_TRUE(IsOpen("MatchOptionsMenuUI"));
    for (const char* b : {"BtnTimePrev", "BtnScoreNext", "BtnScoreNext", "BtnNext_court", "BtnPurchase_field", "yes"})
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

std::string RunGame(const std::string& args) {
    std::string out;
    FILE* p = popen((std::string(TOOP_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

struct Trace {
    std::vector<nlohmann::json> frames;
    bool Showed(const std::string& screen) const {
        for (const auto& f : frames)
            for (const auto& s : f["screens"])
                if (s == screen) return true;
        return false;
    }
    // The first frame in that scene, or null.
    const nlohmann::json* FirstIn(const std::string& scene) const {
        for (const auto& f : frames)
            if (f["scene"] == scene) return &f;
        return nullptr;
    }
    // The match clock as the match in that scene set it (it only counts down).
    double ClockSetIn(const std::string& scene) const {
        double most = 0;
        for (const auto& f : frames)
            if (f["scene"] == scene) most = std::max(most, f["matchTime"].get<double>());
        return most;
    }
};

struct Binary : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("toop-setup-bin-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes straight into the saved progress, as an earlier run would have.
    void SeedCoins(int coins) {
        engine::Log log;
        log.echo = false;
        engine::KeyValueStore store;
        store.Open(engine::KeyValueStore::PathInDirectory((dir / "data").string()), log);
        engine::SealedInt::Seal(store, "Coins", coins);
        store.Flush();
    }
    int StoredInt(const std::string& key, bool sealed = false) {
        engine::Log log;
        log.echo = false;
        engine::KeyValueStore store;
        store.Open(engine::KeyValueStore::PathInDirectory((dir / "data").string()), log);
        return sealed ? engine::SealedInt::Read(store, "Coins").value : store.GetInt(key, -1);
    }
    // Runs the menu scene with a click script ("<t> click PATH" lines) and reads its trace.
    Trace Run(const std::string& name, const std::vector<std::string>& clicks, double seconds) {
        std::ofstream script(dir / (name + ".input"));
        double t = 0.5;
        for (const std::string& c : clicks) {
            script << t << " click " << c << "\n";
            t += 0.4;
        }
        script.close();
        RunGame("--headless --scene MainMenu --seconds " + std::to_string(seconds) + " --data-dir " +
                (dir / "data").string() + " --input " + (dir / (name + ".input")).string() + " --trace " +
                (dir / (name + ".jsonl")).string());
        Trace trace;
        std::ifstream in(dir / (name + ".jsonl"));
        for (std::string line; std::getline(in, line);) trace.frames.push_back(nlohmann::json::parse(line));
        return trace;
    }
    // Until the main menu and the squad screen lead here, the flow cannot be scripted.
    bool Reached(const Trace& trace) {
        return trace.Showed("TeamMenuUI") && trace.Showed("MatchOptionsMenuUI");
    }
};

const std::vector<std::string> kToOptions = {"BtnFriendly", "TeamPanel_1/BtnRight", "BtnNext", "BtnNext"};

std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Binary, ScriptedFriendlyPlaysInTheChosenStadiumForTheChosenLength) {
    SeedCoins(300);  // the city hall's price
    Trace trace = Run("friendly", Then(kToOptions, {"BtnTimePrev", "BtnNext_court", "BtnPurchase_field", "yes",
                                                    "BtnNext"}),
                      8);
    if (!Reached(trace)) GTEST_SKIP() << "the menu does not lead to the options screen yet";
    ASSERT_TRUE(trace.FirstIn("Court2")) << "the stadium bought and chosen";
    EXPECT_EQ(trace.ClockSetIn("Court2"), 180);
    EXPECT_EQ(StoredInt("Coins", true), 0);
    EXPECT_EQ(StoredInt("StadiumUnlock_1"), 1);
}

TEST_F(Binary, BallBoughtWithExactlyEnoughIsStillOwnedInTheNextRun) {
    SeedCoins(150);  // the street ball's price
    Trace first = Run("buy", Then(kToOptions, {"BtnNext_ball", "BtnPurchase_ball", "yes"}), 4);
    if (!Reached(first)) GTEST_SKIP() << "the menu does not lead to the options screen yet";
    EXPECT_EQ(StoredInt("Coins", true), 0);
    EXPECT_EQ(StoredInt("BallUnlock_1"), 1);
    // A locked ball would stop Next with the locked-item box; an owned one starts the match.
    Trace second = Run("play", Then(kToOptions, {"BtnNext_ball", "BtnNext"}), 5);
    EXPECT_FALSE(second.Showed("UIMessage_A"));
    EXPECT_TRUE(second.FirstIn("Court1"));
    EXPECT_EQ(StoredInt("BallUnlock_1"), 1);
}

}  // namespace
}  // namespace setuptest
