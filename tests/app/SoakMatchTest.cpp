// Whole autopilot matches, headless: the soak command on a handful of seeds,
// and 3-, 5- and 10-minute matches followed from kick-off to the end screen
// with goals, half time, kick-offs by the conceding side and mirrored ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/MatchInvariants.h"
#include "app/Session.h"
#include "app/Soak.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "teams/TeamControl.h"

using Gameplay::GameControl;
using Gameplay::GameStates;
using Gameplay::TeamControl;

namespace toop::testing {

namespace {

// The process id keeps test processes running side by side out of each other's data, and the
// suffix separates the uses within one process. Leftovers under the same name are deleted first;
// the directory itself is not created here.
std::string TempDir(const std::string& what) {
    auto dir =
        std::filesystem::temp_directory_path() / ("toop-soak-" + std::to_string(::getpid()) + "-" + what);
    std::filesystem::remove_all(dir);
    return dir.string();
}

}  // namespace

// Runs the soak command in-process and reads what it prints: one JSON line for each match, then a
// closing line with the totals. Four matches therefore give five lines, with seeds 11, 12, 13 and
// 14.
TEST(Soak, SeededAutopilotMatchesBreakNoInvariant) {
    Options o;
    o.soak = 4;
    o.seed = 11;
    o.dataDir = TempDir("command");
    o.sets = {{"MatchMaxTime", "1"}};
    ::testing::internal::CaptureStdout();
    const int rc = RunSoak(o);
    // Fetching the text also ends the capture, so it comes right after the run; otherwise the
    // test's own output would be swallowed too.
    std::istringstream out(::testing::internal::GetCapturedStdout());
    std::filesystem::remove_all(o.dataDir);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(out, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["seed"], 11 + i);
        EXPECT_TRUE(lines[i]["broken"].empty()) << lines[i]["broken"].dump();
        EXPECT_EQ(lines[i]["summary"]["state"], "End");
        // Passes of both sides are added up, since a one-minute match may leave one side without
        // any.
        EXPECT_GT(lines[i]["summary"]["stats"]["passes"][0].get<int>() +
                      lines[i]["summary"]["stats"]["passes"][1].get<int>(),
                  0);
    }
    EXPECT_EQ(lines[4]["brokenMatches"], 0);
    EXPECT_EQ(rc, 0);
}

struct MatchLength {
    int minutes;
    uint64_t seed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MatchLength; without it a failing parameter would be printed as raw bytes.
void PrintTo(const MatchLength& m, std::ostream* os) { *os << m.minutes << " minutes, seed " << m.seed; }

// One autopilot match watched frame by frame.
class WholeMatch : public ::testing::TestWithParam<MatchLength> {
protected:
    // What one match showed. The flags are only ever raised or set at the moment they concern, and
    // the test judges them afterwards; faults gathers readable messages, with an empty list
    // meaning none.
    struct Seen {
        int goals = 0, kickOffsAfterGoals = 0;
        bool halfTime = false, secondHalfKickOff = false, mirrored = false;
        std::vector<std::string> faults;
    };

    // The session goes first so that it is gone before its data directory is deleted. The
    // directory name is empty when Play was not reached.
    void TearDown() override {
        session.reset();
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }

    // Steps a session at 60 frames a second until the match is over, comparing scores and state
    // before and after each frame. Goals are recognised by a changed score, kick-offs by the
    // change into ReadyToStart. The session is left alive so the test can still read the final
    // state.
    Seen Play(int minutes, uint64_t seed) {
        dataDir = TempDir("match-" + std::to_string(minutes));
        Options o;
        o.headless = o.autopilot = true;
        o.scene = "Court1";
        o.seed = seed;
        o.dataDir = dataDir;
        o.sets = {{"MatchMaxTime", std::to_string(minutes)}};
        // Static, so the sound bank is synthesised once and shared by the sessions of the
        // different match lengths.
        static const auto sounds = std::make_shared<const SoundSynth::SoundBank>(SoundSynth::MakeSoundBank());
        session = std::make_unique<Session>(o, sounds);
        session->world().log.echo = false;
        std::string error;
        EXPECT_TRUE(session->Start(error)) << error;
        Seen seen;
        MatchInvariants check;
        GameStates last = GameStates::MatchIntro;
        int scored = -1;  // side that scored the goal being celebrated (0 or 1)
        // A frame limit, so a match that hangs fails instead of running on. Three minutes allow (3
        // * 3 * 60 + 120) * 60 = 39600 frames, or 660 seconds of game time.
        const long limit = static_cast<long>((3.0 * minutes * 60 + 120) * 60);
        for (long f = 0; f < limit && !session->MatchOver(); ++f) {
            std::array<int, 2> before{};
            GameControl* gc = GameControl::m_Main.get();
            if (gc && gc->Team1) before = {gc->Team1->Score, gc->Team2->Score};
            session->Frame(1.0f / 60);
            check.Check(session->world());
            // Read again because the frame may have changed the current match; the pointer taken
            // before it is not relied on.
            gc = GameControl::m_Main.get();
            if (!gc || !gc->Team1) continue;
            if (gc->Team1->Score != before[0] || gc->Team2->Score != before[1]) {
                ++seen.goals;
                scored = gc->Team1->Score != before[0] ? 0 : 1;
            }
            // The previous frame's state tells which kind of kick-off this is, and the inequality
            // makes the check run once on entry instead of throughout the wait. That is why last
            // is updated only at the bottom of the loop.
            if (gc->GameState != last && gc->GameState == GameStates::ReadyToStart) {
                if (last == GameStates::Goal) Watch(KickOffAfterGoal(*gc, scored), seen);
                if (last == GameStates::MatchHalf) Watch(SecondHalf(*gc, seen), seen);
            }
            if (gc->GameState == GameStates::MatchHalf) seen.halfTime = true;
            last = gc->GameState;
        }
        EXPECT_TRUE(session->MatchOver()) << "the match did not end";
        for (const std::string& b : check.broken()) seen.faults.push_back(b);
        return seen;
    }

    // Checks return an empty string when nothing is wrong, and only real messages are kept.
    static void Watch(const std::string& fault, Seen& seen) {
        if (!fault.empty()) seen.faults.push_back(fault);
    }
    // The conceding side kicks off: it owns the ball, its place 3 at the ball.
    static std::string KickOffAfterGoal(const GameControl& gc, int scored) {
        const TeamControl* conceding = scored == 0 ? gc.Team2 : gc.Team1;
        if (gc.OwnerTeam != conceding) return "a goal's kick-off taken by the scoring side";
        const Gameplay::Player* owner = Gameplay::Ball::MainBall->Owner.get();
        // The owner is tested for null before the comparison, so a ball lying free counts as a
        // fault as well.
        if (!owner || owner != conceding->Players[3]) return "the conceding side's taker has not the ball";
        return "";
    }
    // Side 2 kicks off the second half; both sides have changed ends.
    static std::string SecondHalf(const GameControl& gc, Seen& seen) {
        // The findings go into seen for the test to assert, rather than being returned as a fault.
        seen.secondHalfKickOff = gc.OwnerTeam == gc.Team2;
        const auto* court = Gameplay::Court::MainCourt.get();
        const float x = court->FieldSize.x;
        // Side 1 now attacks towards -x, so its own goal centre is at +x, its goal trigger is the
        // court's second one and its defender at index 1 stands at positive x; side 2 is the
        // reverse. Requiring these together catches a swap that turned the sides but left the
        // goals or positions behind.
        seen.mirrored = gc.Team1->AttackDirection.x == -1 && gc.Team2->AttackDirection.x == 1 &&
                        gc.Team1->GoalCenter.x == x && gc.Team2->GoalCenter.x == -x &&
                        gc.Goal1 == court->GoalTrigger2 && gc.Goal2 == court->GoalTrigger1 &&
                        gc.Team1->Players[1]->DefendPosition.x > 0 &&
                        gc.Team2->Players[1]->DefendPosition.x < 0;
        return "";
    }

    std::string dataDir;
    std::unique_ptr<Session> session;
};

TEST_P(WholeMatch, RunsToTheEndWithGoalsHalfTimeAndKickOffsByTheConcedingSide) {
    const auto [minutes, seed] = GetParam();
    Seen seen = Play(minutes, seed);
    EXPECT_TRUE(seen.faults.empty()) << ::testing::PrintToString(seen.faults);
    EXPECT_GE(seen.goals, 1);
    EXPECT_TRUE(seen.halfTime);
    EXPECT_TRUE(seen.secondHalfKickOff);
    EXPECT_TRUE(seen.mirrored);
    // Still valid here, as the fixture holds the session until TearDown.
    GameControl& gc = *GameControl::m_Main;
    // Ties the goals counted from score changes to the final result, so a score that was reset or
    // changed twice in one frame would show up.
    EXPECT_EQ(gc.Team1->Score + gc.Team2->Score, seen.goals);
    EXPECT_EQ(gc.MatchTime, 0);
    EXPECT_GT(gc.m_Stat_ShotCount[0] + gc.m_Stat_ShotCount[1], 0);
}

// The name generator gives "3Minutes", "5Minutes" and "10Minutes". Names must be unique within the
// suite, so a second seed for the same length would need the seed in its name.
INSTANTIATE_TEST_SUITE_P(Lengths, WholeMatch,
                         ::testing::Values(MatchLength{3, 1}, MatchLength{5, 2}, MatchLength{10, 3}),
                         [](const auto& info) { return std::to_string(info.param.minutes) + "Minutes"; });

}  // namespace toop::testing
