// The game binary run headless with an input script: the user's kick-off, a
// run up the wing and a shot that scores, seen in the summary and the trace.
// It plays the plain computer (Easy): a keeper of Normal or Hard may save it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/GameRun.h"

namespace {

// Times are game time; the match starts with the intro.
constexpr const char* kScript =
    "1.2 key down Return\n"  // ends the intro
    "1.25 key up Return\n"
    "2.8 key down Z\n"  // the kick-off pass, once the receiver may take it
    "2.82 key up Z\n"
    "3.6 key down UpArrow\n"  // up the wing...
    "3.6 key down RightArrow\n"
    "5.0 key up UpArrow\n"  // ...and along it
    "5.3 key down X\n"      // a short charge...
    "5.5 key up RightArrow\n"
    "5.6 key up X\n";  // ...let go once the run has stopped

TEST(ScriptedGoal, KeysAloneTakeTheBallFromKickOffIntoTheNet) {
    const auto dir = gamerun::FreshDir("scripted-goal");
    const gamerun::Run r = gamerun::Play(dir, kScript, "--seconds 9 --summary --difficulty easy");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_FALSE(r.frames.empty()) << "the run wrote no trace";
    size_t players = 0;
    for (const auto& f : r.frames) players = std::max(players, f["players"].size());
    ASSERT_EQ(players, 8u) << "the trace shows no match of four a side";
    const auto& last = r.frames.back();
    EXPECT_EQ(last["state"], "Goal");
    EXPECT_EQ(last["score"][0], 1);
    const auto summary = r.Summary();
    ASSERT_TRUE(summary.is_object()) << r.output;
    EXPECT_EQ(summary["stats"]["shots"][0], 1);
    EXPECT_EQ(summary["stats"]["passes"][0], 1);
}

}  // namespace
