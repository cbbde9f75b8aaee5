// A process killed while it saves must leave the store holding the whole old
// or the whole new state. A child saves full progress (200 footballers) and a
// cup in a loop, each save stamped with a generation number; the parent kills
// it at seeded random moments and checks, after each kill, that everything in
// the file belongs to one generation and that no confirmed save was lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/LeagueControl_OfflineCup.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"

using namespace ScriptableObjects;
namespace fs = std::filesystem;

namespace {

constexpr int kPlayers = 200, kKits = 9, kItems = 4;

// One run of the game on the store file.
struct Install {
    explicit Install(const std::string& path) {
        log.echo = false;
        for (int i = 0; i < kPlayers; ++i) contents.m_Players.push_back(std::make_unique<Player>());
        for (int i = 0; i < kKits; ++i) contents.m_Kits.push_back(std::make_unique<Kit>());
        for (int i = 0; i < kItems; ++i) {
            contents.m_Balls.push_back(std::make_unique<Ball>());
            contents.m_Stadiums.push_back(std::make_unique<Stadium>());
            contents.m_Floors.push_back(std::make_unique<Floor>());
        }
        opened = store.Open(path, log);
        storage.m_Contents = &contents;
        storage.m_Store = &store;
        storage.m_Log = &log;
        cup.m_DataStorage = &storage;
        cup.m_Store = &store;
        cup.m_Log = &log;
    }
    engine::Log log;
    engine::KeyValueStore store;
    bool opened = false;
    Contents contents;
    DataStorage storage;
    LeagueControl_OfflineCup cup;
};

// Every stored value of generation g differs from that of g - 1.
void ApplyProgress(Install& in, int g) {
    DataStorage& d = in.storage;
    d.Coins = 1000 + g;
    d.m_PlayerSavedTeam = g % kKits;
    *d.m_PlayersSavedNumber = {g % kPlayers, (g + 1) % kPlayers, (g + 2) % kPlayers, (g + 3) % kPlayers};
    d.m_DayNumInGame = g;
    // Within the ranges a load keeps them in.
    d.VideoCountSeen = g % 5;
    d.m_RandomReward = 3 * g % 1000;
    d.m_RewardWheelCount = 4 * g % 1000;
    d.m_PowersVideoCountSeen = (g + 2) % 5;
    d.m_ShoesNum = d.m_GKGlovesNum = d.m_ArmNum = d.m_WristNum = g;
    d.MuteMusic = d.m_PlayerCommented = d.m_GotDailyReward = d.m_NotFirstTimeInGame = g % 2 == 1;
    for (int k = 0; k < 5; ++k) (*d.PowerCounts)[k] = g + k;
    for (int i = 0; i < kPlayers; ++i) {
        in.contents.m_Players[i]->m_Unlocked = (g + i) % 2 == 0;
        in.contents.m_Players[i]->m_ItemLevel = (g + i) % 5;
    }
    for (int i = 0; i < kKits; ++i) in.contents.m_Kits[i]->m_Unlocked = (g + i) % 2 == 0;
    for (int i = 0; i < kItems; ++i) {
        in.contents.m_Balls[i]->m_Unlocked = (g + i) % 2 == 0;
        in.contents.m_Stadiums[i]->m_Unlocked = (g + i) % 2 == 1;
        in.contents.m_Floors[i]->m_Unlocked = (g + i) % 2 == 0;
    }
}

void ApplyCup(Install& in, int g) {
    LeagueControl_OfflineCup& c = in.cup;
    c.m_HaveSavedData = true;
    c.m_Level = g % 3;
    c.m_PlayerTeamID = g % kKits;
    c.m_PlayerTeamInList = g % 4;
    c.m_PlayerTeamScore = g;
    c.m_Winner = g;
    c.m_Teams1.assign(8, {});
    for (int i = 0; i < 8; ++i) c.m_Teams1[i] = {(g + i) % kKits, g + i, g + 2 * i, g + 3 * i, i == 0};
    c.m_Teams2.emplace(
        std::vector<LeagueTeamData>{c.m_Teams1[0], c.m_Teams1[2], c.m_Teams1[4], c.m_Teams1[6]});
    c.m_Teams3.emplace(std::vector<LeagueTeamData>{(*c.m_Teams2)[0], (*c.m_Teams2)[2]});
}

#define CHECK_FIELD(got, want)                                                                         \
    if ((got) != (want))                                                                               \
        return std::string(#got) + " = " + std::to_string(got) + ", generation " + std::to_string(g) + \
               " wants " + std::to_string(want);

// Empty when the loaded progress is exactly generation g.
std::string ProgressMismatch(const Install& in, int g) {
    const DataStorage& d = in.storage;
    CHECK_FIELD(d.Coins, 1000 + g);
    CHECK_FIELD(d.m_PlayerSavedTeam, g % kKits);
    for (int k = 0; k < 4; ++k) CHECK_FIELD((*d.m_PlayersSavedNumber)[k], (g + k) % kPlayers);
    CHECK_FIELD(d.m_DayNumInGame, g);
    CHECK_FIELD(d.VideoCountSeen, g % 5);
    CHECK_FIELD(d.m_RandomReward, 3 * g % 1000);
    CHECK_FIELD(d.m_RewardWheelCount, 4 * g % 1000);
    CHECK_FIELD(d.m_PowersVideoCountSeen, (g + 2) % 5);
    CHECK_FIELD(d.m_WristNum, g);
    CHECK_FIELD(d.m_NotFirstTimeInGame, g % 2 == 1);
    for (int k = 0; k < 5; ++k) CHECK_FIELD((*d.PowerCounts)[k], g + k);
    for (int i = 0; i < kPlayers; ++i) {
        CHECK_FIELD(in.contents.m_Players[i]->m_Unlocked, (g + i) % 2 == 0);
        CHECK_FIELD(in.contents.m_Players[i]->m_ItemLevel, (g + i) % 5);
    }
    for (int i = 0; i < kKits; ++i) CHECK_FIELD(in.contents.m_Kits[i]->m_Unlocked, (g + i) % 2 == 0);
    for (int i = 1; i < kItems; ++i) {  // element 0 is owned whatever is stored
        CHECK_FIELD(in.contents.m_Balls[i]->m_Unlocked, (g + i) % 2 == 0);
        CHECK_FIELD(in.contents.m_Stadiums[i]->m_Unlocked, (g + i) % 2 == 1);
        CHECK_FIELD(in.contents.m_Floors[i]->m_Unlocked, (g + i) % 2 == 0);
    }
    return "";
}

std::string CupMismatch(const Install& in, int g) {
    const LeagueControl_OfflineCup& c = in.cup;
    CHECK_FIELD(c.m_HaveSavedData, true);
    CHECK_FIELD(c.m_Level, g % 3);
    CHECK_FIELD(c.m_PlayerTeamID, g % kKits);
    CHECK_FIELD(c.m_PlayerTeamInList, g % 4);
    CHECK_FIELD(c.m_PlayerTeamScore, g);
    CHECK_FIELD(c.m_Winner, g);
    for (int i = 0; i < 8; ++i) {
        CHECK_FIELD(c.m_Teams1[i].m_TeamNum, (g + i) % kKits);
        CHECK_FIELD(c.m_Teams1[i].m_Score, g + i);
        CHECK_FIELD(c.m_Teams1[i].m_Wins, g + 2 * i);
        CHECK_FIELD(c.m_Teams1[i].m_Goals, g + 3 * i);
    }
    for (int k = 0; k < 4; ++k) CHECK_FIELD((*c.m_Teams2)[k].m_TeamNum, (g + 2 * k) % kKits);
    for (int k = 0; k < 2; ++k) CHECK_FIELD((*c.m_Teams3)[k].m_TeamNum, (g + 4 * k) % kKits);
    return "";
}

#undef CHECK_FIELD

// The child: saves generation after generation, confirming each on the pipe
// once both saves have returned. Never returns.
[[noreturn]] void SaveForever(const std::string& path, int confirmFd) {
    Install in(path);
    in.storage.LoadData();
    in.cup.LoadData();
    int g = in.store.GetInt("TestGeneration", 0);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < giveUp) {  // in case the parent never kills
        ++g;
        ApplyCup(in, g);
        in.store.SetInt("TestCupGeneration", g);
        in.cup.SaveData();
        ApplyProgress(in, g);
        in.store.SetInt("TestGeneration", g);
        in.storage.SaveData();
        if (write(confirmFd, &g, sizeof g) != sizeof g) break;
    }
    _exit(0);
}

// Removed however the test ends.
struct TempDir {
    TempDir() {
        char tmpl[] = "/tmp/toop-crash-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string path;
};

TEST(DataStorageCrashSafety, KilledWhileSavingLeavesOneWholeGeneration) {
    TempDir temp;
    const std::string& dir = temp.path;
    const std::string path = dir + "/progress.sqlite";
    engine::Random rng(20240611);
    constexpr int kKills = 80;
    int stored = 0;       // generation found in the file after the previous kill
    int interrupted = 0;  // kills that left a transaction half done
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(path, fds[1]);
        }
        close(fds[1]);
        usleep(static_cast<useconds_t>(rng.Range(0, 40000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        int confirmed = stored, g = 0;
        while (read(fds[0], &g, sizeof g) == sizeof g) confirmed = g;
        close(fds[0]);

        interrupted += fs::exists(path + "-journal");
        Install in(path);
        ASSERT_TRUE(in.opened);
        for (const auto& line : in.log.All()) ADD_FAILURE() << line;
        const int now = in.store.GetInt("TestGeneration", 0);
        const int cupNow = in.store.GetInt("TestCupGeneration", 0);
        // A confirmed save is never lost; at most the one in flight got in.
        ASSERT_TRUE(now == confirmed || now == confirmed + 1) << now << " after confirmed " << confirmed;
        ASSERT_GE(now, stored);
        // The cup is saved just before the progress of the same generation.
        ASSERT_TRUE(cupNow == now || cupNow == now + 1) << cupNow << " with progress " << now;
        in.storage.LoadData();
        in.cup.LoadData();
        if (now > 0) {
            ASSERT_EQ(ProgressMismatch(in, now), "");
        }
        if (cupNow > 0) {
            ASSERT_EQ(CupMismatch(in, cupNow), "");
        }
        ASSERT_TRUE(in.log.All().empty()) << in.log.All()[0];
        stored = now;
    }
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    std::printf("  %d kills, %d in the middle of a transaction, %d generations saved\n", kKills, interrupted,
                stored);
    EXPECT_GT(interrupted, 0) << "no kill landed inside a save; the test proves nothing";
    EXPECT_GT(stored, 0);
}

}  // namespace
