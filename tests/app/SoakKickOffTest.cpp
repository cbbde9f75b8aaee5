// Half time and the soak's own checks: a brain still in the middle of an attack
// plan when half time comes must not take the second half's kick-off early,
// and the soak reports a match without a ball or a half without its kick-off.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/MatchInvariants.h"
#include "app/Session.h"
#include "app/Soak.h"
#include "engine/core/GameObject.h"
#include "match/Ball.h"
#include "match/GameControl.h"

using Gameplay::GameControl;
using Gameplay::GameStates;

namespace toop::testing {

namespace {

std::string TempDir(const std::string& what) {
    auto dir =
        std::filesystem::temp_directory_path() / ("toop-kickoff-" + std::to_string(::getpid()) + "-" + what);
    std::filesystem::remove_all(dir);
    return dir.string();
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

// These seeds once had a pass plan of side 2 outlive half time and kick the
// second half off in the frame the sides lined up.
TEST(SoakKickOff, SeedsThatSkippedTheSecondHalfKickOffBreakNothing) {
    for (uint64_t seed : {651u, 903u, 1349u, 1894u}) {
        SCOPED_TRACE(seed);
        Options o;
        o.soak = 1;
        o.seed = seed;
        o.dataDir = TempDir("seed");
        ::testing::internal::CaptureStdout();
        const int rc = RunSoak(o);
        std::istringstream out(::testing::internal::GetCapturedStdout());
        std::filesystem::remove_all(o.dataDir);
        std::string line;
        ASSERT_TRUE(std::getline(out, line));
        nlohmann::json match = nlohmann::json::parse(line);
        EXPECT_TRUE(match["broken"].empty()) << match["broken"].dump();
        EXPECT_EQ(rc, 0);
    }
}

class SoakChecks : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = TempDir("checks");
        Options o;
        o.headless = true;
        o.scene = "Court1";
        o.dataDir = dataDir;
        session = std::make_unique<Session>(o);
        session->world().log.echo = false;
        std::string error;
        ASSERT_TRUE(session->Start(error)) << error;
        session->Frame(1.0f / 60);
        check.Check(session->world());
        gc = GameControl::m_Main.get();
        ASSERT_NE(gc, nullptr);
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dataDir);
    }
    void Step() {
        session->Frame(1.0f / 60);
        check.Check(session->world());
    }

    std::string dataDir;
    std::unique_ptr<Session> session;
    MatchInvariants check;
    GameControl* gc = nullptr;
};

TEST_F(SoakChecks, AHalfThatStartsInPlayIsBroken) {
    gc->EndMatchIntro();
    Step();
    gc->StartState(GameStates::Play);
    Step();
    EXPECT_TRUE(check.broken().empty()) << check.broken()[0];
    gc->StartState(GameStates::MatchHalf);
    Step();
    gc->StartState(GameStates::Play);
    Step();
    EXPECT_TRUE(AnyContains(check.broken(), "the second half started without its kick-off"));
}

TEST_F(SoakChecks, AClockRunningBeforeTheKickOffIsBroken) {
    gc->EndMatchIntro();
    Step();
    gc->MatchTime -= 1.2f;  // as if the half had played on before its kick
    gc->StartState(GameStates::Play);
    Step();
    EXPECT_TRUE(AnyContains(check.broken(), "the clock ran before the kick-off"));
}

TEST_F(SoakChecks, AMatchWithoutABallIsBroken) {
    ASSERT_TRUE(Gameplay::Ball::MainBall);
    Gameplay::Ball::MainBall->gameObject().SetActive(false);
    Step();
    Step();
    int reports = 0;
    for (const std::string& b : check.broken())
        reports += b.find("a match without a ball") != std::string::npos;
    EXPECT_EQ(reports, 1) << "reported once, not every frame";
}

}  // namespace toop::testing
