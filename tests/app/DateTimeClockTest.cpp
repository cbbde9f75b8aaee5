// The date-time clock stays within 1970 to the end of year 9999 however
// scripts move it, and what the game writes of it reads back at the next start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/WholeNumber.h"
#include "rewards/DailyRewardDay.h"
#include "rewards/DateTimeText.h"
#include "tests/support/GameRun.h"

namespace {

constexpr const char* kEndOfRange = "9999-12-31T23:59:59Z";

TEST(DateTimeClock, ClockLinesThatAddUpPastTheYear9999StopAtItsEnd) {
    auto dir = gamerun::FreshDir("clock-end");
    // Each line is within its cap; together they come to about year 11500.
    std::string script;
    for (int i = 0; i < 30; ++i) script += "0.2 clock +10000000000\n";
    // The menu opened again on the new day (which shows the daily reward first), then a box
    // turn bought with a video restarts its timer.
    script +=
        "0.5 click BtnStadium\n1 click BtnClose\n1.2 click DailyRewardUI/BtnClose\n"
        "1.5 click BtnShowRewardsPanel\n2 click Btn_RandomReward\n2.5 click watchvideo\n";
    gamerun::Run r = gamerun::Play(dir, script, "--scene MainMenu --seconds 14");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("clock: stopped at the end of its range, 253402300799"));
    {
        gamerun::Store s(dir);
        EXPECT_EQ(s.kv.GetString("time-random-reward-video"), kEndOfRange);
        EXPECT_EQ(s.Int(rewards::kLastDailyRewardDayKey), 2932896) << "the day of 9999-12-31";
    }
    // The next start reads every timer back.
    gamerun::Run again = gamerun::Play(dir, "", "--scene MainMenu --seconds 2");
    ASSERT_EQ(again.code, 0) << again.output;
    EXPECT_FALSE(again.Logged("does not parse"));

    // And back past 1970: the clock stops at its start.
    gamerun::Run back =
        gamerun::Play(gamerun::FreshDir("clock-start"),
                      "0.2 clock -10000000000\n0.3 click BtnShowRewardsPanel\n", "--frames 30");
    ASSERT_EQ(back.code, 0) << back.output;
    EXPECT_TRUE(back.Logged("clock: stopped at the start of its range, 0"));
}

TEST(DateTimeClock, EveryDateTimeIsWrittenInAFormItReads) {
    struct Case {
        double t;
        const char* text;
    } cases[] = {
        {engine::Time::kLastDateTime, kEndOfRange},
        {engine::Time::kLastDateTime + 1, kEndOfRange},  // a second past the clock's range
        {1e300, kEndOfRange},
        {-1e300, "0000-01-01T00:00:00Z"},
        {std::nan(""), "1970-01-01T00:00:00Z"},
        {-864000, "1969-12-22T00:00:00Z"},  // ten days before the clock's start, as a timer keeps it
    };
    for (const Case& c : cases) {
        const std::string text = rewards::FormatDateTime(c.t);
        EXPECT_EQ(text, c.text) << c.t;
        EXPECT_TRUE(rewards::ParseDateTime(text)) << text;
    }
}

TEST(DateTimeClock, TimesBecomeWholeNumbersOnlyWithinTheirRange) {
    EXPECT_EQ(engine::DaysSince1970(1e300), 2932896);
    EXPECT_EQ(engine::DaysSince1970(-1e300), 0);
    EXPECT_EQ(engine::DaysSince1970(86400 * 3 - 0.5), 2);
    EXPECT_EQ(engine::TruncateToWhole<int>(2.19909e9), INT32_MAX);
    EXPECT_EQ(engine::TruncateToWhole<int>(-2.19909e9), INT32_MIN);
    EXPECT_EQ(engine::TruncateToWhole<int>(2147483647.9), INT32_MAX);
    EXPECT_EQ(engine::TruncateToWhole<int>(-2147483648.9), INT32_MIN);
    EXPECT_EQ(engine::TruncateToWhole<int>(-7.9), -7);
    EXPECT_EQ(engine::TruncateToWhole<int>(std::nan("")), 0);
    EXPECT_EQ(engine::TruncateToWhole<long long>(1e19), INT64_MAX);
    EXPECT_EQ(engine::TruncateToWhole<unsigned>(-3.0), 0u);
}

}  // namespace
