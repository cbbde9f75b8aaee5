// Reward timers on the date-time clock, the text form their start is kept in,
// and which daily reward is today's.
#include <gtest/gtest.h>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "rewards/DailyRewardDay.h"
#include "rewards/DateTimeText.h"
#include "rewards/TimeControlInstance.h"
#include "rewards/TimeRewardControls.h"

namespace {

// Exactly 20454 days of 86400 s since 1970, so tests can add hours and seconds to it and read the
// result straight off the clock.
constexpr double kJan1 = 1767225600.0;  // 2026-01-01T00:00:00Z

TEST(DateTimeText, WritesAndReadsOneFixedForm) {
    EXPECT_EQ(rewards::FormatDateTime(kJan1), "2026-01-01T00:00:00Z");
    // Part of a second is dropped, not rounded: 59.9 is written as 59.
    EXPECT_EQ(rewards::FormatDateTime(kJan1 + 59.9), "2026-01-01T00:00:59Z");
    EXPECT_EQ(rewards::ParseDateTime("2026-01-01T00:00:00Z"), kJan1);
    EXPECT_EQ(rewards::ParseDateTime("2024-02-29T23:59:59Z"), 1709251199.0);
    // Near misses that must be refused: impossible dates and hours, such as month 13 or 29
    // February in a common year, another layout, an offset or a small z in place of Z, and a
    // full-width digit.
    for (const char* bad : {"", "1/1/2026 12:00:00 AM", "2026-01-01 00:00:00", "2026-13-01T00:00:00Z",
                            "2025-02-29T00:00:00Z", "2026-01-01T24:00:00Z", "2026-01-01T00:00:00+01:00",
                            "2026-01-01T00:00:00z", "２026-01-01T00:00:00Z"})
        EXPECT_FALSE(rewards::ParseDateTime(bad)) << bad;
}

// A scene with the controls and one timer; the store is in memory (never opened).
struct Rig {
    engine::World world;
    // Borrowed, not owned, so two rigs can share one store. A second rig on the same store then
    // acts as a restart of the game.
    engine::KeyValueStore& store;
    TimeRewardControls* controls = nullptr;
    explicit Rig(engine::KeyValueStore& s) : store(s) {}

    // Fills in the timer's fields before EndBuild and starts the clock at kJan1. A start that
    // should look saved from earlier must be in the store before this is called. The world owns
    // the timer returned, so it must not outlive the rig.
    TimeControlInstance* Build(float hours, float days = 0, float minutes = 0, bool autoReset = false) {
        world.log.echo = false;
        world.time.dateTime = kJan1;
        world.BeginBuild();
        controls = world.CreateGameObject("TimeRewardControls")->AddComponent<TimeRewardControls>();
        auto* t = world.CreateGameObject("t", &controls->transform())->AddComponent<TimeControlInstance>();
        t->m_Title = "time-test";
        t->m_HoursCount = hours;
        t->m_DaysCount = days;
        t->m_MinutesCount = minutes;
        t->m_AutoReset = autoReset;
        t->m_Store = &store;
        controls->m_TimeInstances.push_back(t);
        world.EndBuild();
        return t;
    }
    // Frames of 0.1 s. Adding 0.5 rounds to the nearest frame, so 1.2 s gives 12 frames even if
    // the product falls just short of 12.
    void Advance(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) world.Frame(0.1f);
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : world.log.All())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

struct Timers : ::testing::Test, Rig {
    engine::KeyValueStore memory;
    // Base classes are built before members, so memory does not exist yet when Rig receives it.
    // That works because Rig's constructor merely binds the reference; it must not use the store.
    Timers() : Rig(memory) {}
};

TEST_F(Timers, NeverRunBeforeIsAtItsEndAfterTheFirstSecond) {
    TimeControlInstance* t = Build(3);
    Advance(0.5);
    EXPECT_FALSE(t->m_ReachedEnd) << "nothing happens in the first second";
    // Ten days back is longer than the three hours, so the period counts as over as soon as the
    // timer is first checked.
    EXPECT_EQ(store.GetString("time-test"), "2025-12-22T00:00:00Z") << "as if the period began 10 days ago";
    Advance(1);
    EXPECT_TRUE(t->m_ReachedEnd);
    EXPECT_EQ(TimeRewardControls::Find("time-test"), t);
}

TEST_F(Timers, HoursComeFirstThenDaysThenMinutesAndAllZeroEndsAtOnce) {
    struct Case {
        float h, d, m;
        double length;
    };
    for (Case c :
         {Case{3, 1, 0, 3 * 3600.0}, Case{0, 1, 30, 86400.0}, Case{0, 0, 30, 1800.0}, Case{0, 0, 0, 0}}) {
        // A fresh world per case, but the store still holds the start left by the case before. The
        // Reset below replaces it with the current clock, so the length alone decides whether the
        // end is reached.
        Rig rig(memory);
        TimeControlInstance* t = rig.Build(c.h, c.d, c.m);
        // The first unit that is not zero wins and the rest are ignored: 3 hours with 1 day is
        // 10800 s, and 1 day with 30 minutes is 86400 s.
        EXPECT_DOUBLE_EQ(t->LengthSeconds(), c.length);
        rig.Advance(0.1);
        t->Reset();
        rig.Advance(1.2);
        EXPECT_EQ(t->m_ReachedEnd, c.length == 0) << c.h << " " << c.d << " " << c.m;
    }
}

TEST_F(Timers, ResetStartsAPeriodThatEndsAfterItsLengthOnTheClock) {
    TimeControlInstance* t = Build(3);
    Advance(1.5);
    t->Reset();
    EXPECT_FALSE(t->m_ReachedEnd);
    // The reset came at 1.5 s, and the saved text keeps whole seconds.
    EXPECT_EQ(store.GetString("time-test"), "2026-01-01T00:00:01Z");
    // 10790 s plus the half second below leaves the timer just short of its 10800 s. That is 2
    // hours and 59 whole minutes gone, hence 0 hours and 1 minute left. The later jump of 20 s
    // carries it over the end.
    world.time.dateTime += 3 * 3600 - 10;  // what a `clock` script line does
    Advance(0.5);
    EXPECT_FALSE(t->m_ReachedEnd);
    int h = 0, m = 0;
    t->TimeLeft(h, m);
    EXPECT_EQ(h, -1 + 3 - 2) << "2 whole hours gone of 3";
    EXPECT_EQ(m, 60 - 59);
    world.time.dateTime += 20;
    Advance(0.2);
    EXPECT_TRUE(t->m_ReachedEnd);
}

TEST_F(Timers, TimeLeftOfAThreeHourTimerStartedOneHourFifteenAgo) {
    TimeControlInstance* t = Build(3);
    // Set by hand with no frame run afterwards, so the clock cannot replace it before TimeLeft
    // reads it. 75 minutes gone of 180 leaves 105, shown as 1 hour 45.
    t->m_DeltaTime = 75 * 60;
    int h = 0, m = 0;
    t->TimeLeft(h, m);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 45);
    t->m_DeltaTime = -3600;  // the device clock went back: shown as if just started
    t->TimeLeft(h, m);
    EXPECT_EQ(h, 3) << "a whole hour carries: never \"2 hours and 60 minutes\"";
    EXPECT_EQ(m, 0);
    // The 30 s are dropped before subtracting: 60 whole minutes gone of 180 leaves 2 hours 0
    // minutes.
    t->m_DeltaTime = 60 * 60 + 30;  // half a minute past the first hour
    t->TimeLeft(h, m);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(m, 0);
}

TEST_F(Timers, AStoredStartCarriesOverAndABadOneCountsAsAbsent) {
    store.SetString("time-test", "2025-12-31T23:00:00Z");
    TimeControlInstance* t = Build(3);
    Advance(1.5);
    EXPECT_FALSE(t->m_ReachedEnd) << "started an hour before the clock";
    EXPECT_DOUBLE_EQ(t->m_StartTime, kJan1 - 3600);

    Rig rig(memory);
    // A date in another layout is handled like a missing one: the start becomes ten days ago, the
    // three hours are over, and the store receives the replacement in the fixed form.
    memory.SetString("time-test", "12/31/2025 11:00:00 PM");
    t = rig.Build(3);
    rig.Advance(1.5);
    EXPECT_TRUE(t->m_ReachedEnd);
    EXPECT_TRUE(rig.Logged("time-test")) << "the log names the key";
    EXPECT_EQ(memory.GetString("time-test"), "2025-12-22T00:00:00Z");
}

TEST_F(Timers, AnAutoResettingTimerRestartsAndTellsItsListeners) {
    TimeControlInstance* t = Build(0, 0, 1, true);
    int reached = 0;
    t->OnTimeReached = [&] { ++reached; };
    Advance(1.5);  // never run before: ends at once and restarts
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(t->m_ReachedEnd);
    // 61 s is past the one-minute period. A single frame is enough now, as the quiet first second
    // is already behind.
    world.time.dateTime += 61;
    Advance(0.1);
    EXPECT_EQ(reached, 2);
}

}  // namespace

// --- which daily reward is today's ---

namespace {

struct DailyDay : ::testing::Test {
    engine::KeyValueStore store;
    ScriptableObjects::Contents contents;
    ScriptableObjects::DataStorage storage;
    void SetUp() override {
        // Day numbers start at 1, so day n sits at index n - 1.
        for (int d = 1; d <= 3; ++d) {
            ScriptableObjects::DailyRewardsData r;
            r.m_DayNum = d;
            contents.m_DailyRewards.push_back(r);
        }
        storage.m_Contents = &contents;
        storage.m_Store = &store;
    }
    bool Open(double day) {
        // One hour past midnight of the given day. For 100.9 that is 21.6 + 1 = 22.6 hours into
        // day 100, so still the same date.
        return rewards::AdvanceDailyRewardDay(storage, contents, store, day * 86400 + 3600);
    }
};

TEST_F(DailyDay, OneStepPerNewCalendarDayWrappingToANewRound) {
    EXPECT_FALSE(Open(100)) << "a new player starts on the first day, without a pop-up";
    EXPECT_EQ(storage.m_DayNumInGame, 1);
    EXPECT_FALSE(Open(100.9)) << "the same day again";
    // Marks the first day as taken, to see that the mark lasts through the round and is cleared
    // when the next one begins.
    contents.m_DailyRewards[0].m_GotReward = true;
    EXPECT_TRUE(Open(101));
    EXPECT_EQ(storage.m_DayNumInGame, 2);
    EXPECT_FALSE(Open(99)) << "a clock set back is not a new day";
    // Several dates were missed, yet the reward day moves by one step, from 2 to 3.
    EXPECT_TRUE(Open(105));
    EXPECT_EQ(storage.m_DayNumInGame, 3);
    EXPECT_TRUE(contents.m_DailyRewards[0].m_GotReward) << "still this round";
    EXPECT_TRUE(Open(106));
    EXPECT_EQ(storage.m_DayNumInGame, 1) << "after the last day, the first";
    EXPECT_FALSE(contents.m_DailyRewards[0].m_GotReward) << "a new round";
    EXPECT_EQ(store.GetInt("m_DayNumInGame"), 1) << "saved";
}

}  // namespace
