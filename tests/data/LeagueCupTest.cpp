/*
 * Checks the offline cup, a knockout of eight kits in which the user plays one match a round.
 * m_Level counts the rounds won and selects the list in play: m_Teams1 has eight entries, m_Teams2
 * four and m_Teams3 two. Neighbours in a list play each other, and the winner of pair k moves to
 * place k of the next list. HandleMatchEnd takes a result, advances or eliminates the user and
 * saves both the cup and the general progress. The restart tests then load the file into new
 * objects and expect the same bracket, or a closed cup if the stored one does not hold together.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/DataStorageLoader.h"
#include "data/GameplayData.h"
#include "data/LeagueCollection.h"
#include "data/LeagueControl_OfflineCup.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"

using namespace ScriptableObjects;
namespace fs = std::filesystem;

namespace {

// A multiset ignores the shuffled order but keeps duplicates, so a kit entered twice would still
// be noticed.
std::multiset<int32_t> TeamNums(const std::vector<LeagueTeamData>& list) {
    std::multiset<int32_t> s;
    for (const auto& t : list) s.insert(t.m_TeamNum);
    return s;
}

int UserEntries(const std::vector<LeagueTeamData>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](auto& t) { return t.m_PlayerTeam; }));
}

// Sets just the two fields the bracket tests depend on and leaves the rest at their defaults, so
// entries built this way can be compared whole.
LeagueTeamData Entry(int32_t kit, bool user = false) {
    LeagueTeamData t;
    t.m_TeamNum = kit;
    t.m_PlayerTeam = user;
    return t;
}

// One install with a 13-kit catalogue; Restart() is a new run of the game
// reading the same file.
class LeagueCupTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/toop-cup-XXXXXX";
        dir = mkdtemp(tmpl);
        log.echo = false;
        Restart();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Everything but the directory, log and random generator is new, and nothing is loaded until
    // the test asks for it. The cup needs the storage as well as the store, because a match result
    // also saves general progress. The generator is not reseeded, so its sequence runs on across
    // restarts.
    void Restart() {
        store = std::make_unique<engine::KeyValueStore>();
        ASSERT_TRUE(store->Open(engine::KeyValueStore::PathInDirectory(dir), log));
        contents = std::make_unique<Contents>();
        for (int i = 0; i < 13; ++i) contents->m_Kits.push_back(std::make_unique<Kit>());
        for (int i = 0; i < 8; ++i) contents->m_Players.push_back(std::make_unique<Player>());
        storage = std::make_unique<DataStorage>();
        storage->m_Contents = contents.get();
        storage->m_Store = store.get();
        storage->m_Log = &log;
        gameplay = std::make_unique<GameplayData>();
        cup = std::make_unique<LeagueControl_OfflineCup>();
        cup->m_DataStorage = storage.get();
        cup->m_GameplayData = gameplay.get();
        cup->m_Store = store.get();
        cup->m_Log = &log;
        cup->m_Random = &random;
    }

    // What the team choice screen does.
    void StartCup(int32_t userKit) {
        // The kit has to be chosen before CreateLeague, which builds the user's entry from it.
        cup->m_PlayerTeamID = userKit;
        cup->m_HaveSavedData = true;
        cup->CreateLeague();
        cup->SaveData();
    }

    // A bracket with the user's kit 5 at the given first-round position.
    void StartCupWithUserAt(int position) {
        cup->m_PlayerTeamID = 5;
        // CreateLeague resets the level and the later rounds; its shuffled first round is then
        // overwritten with a known order. For position 2 the kits become 0, 1, 5, 2, 3, 4, 6, 7,
        // with kit 8 left over. Nothing is saved here.
        cup->CreateLeague();
        std::vector<int32_t> others = {0, 1, 2, 3, 4, 6, 7, 8};
        for (int i = 0, o = 0; i < 8; ++i)
            cup->m_Teams1[i] = i == position ? Entry(5, true) : Entry(others[o++]);
    }

    std::string dir;
    engine::Log log;
    // The fixed seed makes the random draws the same on each run of a test.
    engine::Random random{17};
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<Contents> contents;
    std::unique_ptr<DataStorage> storage;
    std::unique_ptr<GameplayData> gameplay;
    std::unique_ptr<LeagueControl_OfflineCup> cup;
};

TEST_F(LeagueCupTest, NewCupTakesTheFirstEightOtherKits) {
    // The expected sets fit taking the eight lowest kits other than the user's and giving the
    // first of those places to the user. For kit 3 the others are 0, 1, 2, 4, 5, 6, 7, 8, and 3
    // replaces 0. For kit 0 they are 1 to 8, and 0 replaces 1.
    struct Case {
        int32_t userKit;
        std::multiset<int32_t> kits;
    } cases[] = {
        {3, {3, 1, 2, 4, 5, 6, 7, 8}}, {0, {0, 2, 3, 4, 5, 6, 7, 8}}, {12, {12, 1, 2, 3, 4, 5, 6, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userKit);
        std::set<int> userPositions;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            random.Seed(seed);
            // Leftovers of a cup in its last round are planted first, so the checks below show
            // that CreateLeague clears them and does not merely start from a clean object.
            cup->m_Level = 2;
            cup->m_Teams2.emplace(4);
            cup->m_PlayerTeamID = c.userKit;
            cup->CreateLeague();
            ASSERT_EQ(TeamNums(cup->m_Teams1), c.kits);
            ASSERT_EQ(UserEntries(cup->m_Teams1), 1);
            for (int i = 0; i < 8; ++i)
                if (cup->m_Teams1[i].m_PlayerTeam) {
                    EXPECT_EQ(cup->m_Teams1[i].m_TeamNum, c.userKit);
                    userPositions.insert(i);
                }
            EXPECT_EQ(cup->m_Level, 0);
            EXPECT_TRUE(cup->m_HaveSavedData);
            EXPECT_FALSE(cup->m_Teams2 || cup->m_Teams3 || cup->m_Teams4 || cup->m_Teams5);
        }
        EXPECT_EQ(userPositions.size(), 8u);  // the shuffle moves the user's entry anywhere
    }
}

TEST_F(LeagueCupTest, NextMatchIsTheUsersPairPartner) {
    for (int position = 0; position < 8; ++position) {
        StartCupWithUserAt(position);
        cup->CalculateNextMatch();
        EXPECT_EQ(cup->m_TeamData1, cup->m_Teams1[position]);
        // Flipping the lowest bit gives the other half of a pair: 4 and 5 map to each other, as do
        // 6 and 7. The user's entry comes first whichever half it is in.
        EXPECT_EQ(cup->m_TeamData2, cup->m_Teams1[position ^ 1]);
    }
}

TEST_F(LeagueCupTest, MatchResults) {
    // The user's goals come first in scores. A draw counts as going through, so 0-0 raises the
    // level just as 3-1 does, and only a defeat eliminates.
    struct Case {
        std::array<int32_t, 2> scores;
        int32_t level;
        bool eliminated;
    } cases[] = {
        {{3, 1}, 1, false}, {{2, 2}, 1, false}, {{0, 0}, 1, false}, {{1, 2}, 0, true}, {{0, 5}, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scores[0]) + "-" + std::to_string(c.scores[1]));
        // The gameplay object is shared by all rows, so a true left by a row with a defeat has to
        // be cleared.
        gameplay->m_PlayerOfflineCupMatch = false;
        StartCup(3);
        // Set in memory only; finding 77 in the store afterwards proves that the match result
        // saved the progress too.
        storage->Coins = 77;  // the result also saves progress
        cup->HandleMatchEnd(c.scores);
        EXPECT_EQ(cup->m_Level, c.level);
        EXPECT_EQ(cup->m_PlayerEliminated, c.eliminated);
        EXPECT_EQ(gameplay->m_PlayerOfflineCupMatch, c.eliminated);
        EXPECT_EQ(cup->m_Teams2.has_value(), !c.eliminated);
        EXPECT_FALSE(store->HasUnflushedChanges());
        EXPECT_EQ(store->GetInt("Coins"), 77);
        EXPECT_EQ(store->GetInt("OfflineCup_Level", -1), c.level);
    }
}

TEST_F(LeagueCupTest, OtherSemiFinalistsAreOneOfEachPairByAFairCoin) {
    // The row for pair 2 stays at zero, because the user's own pair is not drawn, and the loops
    // over k skip it.
    std::array<std::array<int, 2>, 4> picked{};  // [pair][which entry]
    const int runs = 2000;
    for (int run = 0; run < runs; ++run) {
        StartCupWithUserAt(5);  // pair 2
        // CalculateNextLevel fills the list for the level already reached, so the level is raised
        // by hand before the call.
        cup->m_Level = 1;       // the quarter-final won
        cup->CalculateNextLevel();
        ASSERT_TRUE(cup->m_Teams2);
        const auto& semis = *cup->m_Teams2;
        ASSERT_EQ(semis.size(), 4u);
        // First-round place 5 belongs to pair 5 / 2 = 2, so the user must stand at place 2 of the
        // semi-finals.
        EXPECT_EQ(semis[2], cup->m_Teams1[5]);
        EXPECT_EQ(cup->m_PlayerTeamInList, 2);
        EXPECT_EQ(UserEntries(semis), 1);
        for (int k : {0, 1, 3}) {
            // The first-round kits are all different, so comparing entries tells which of places
            // 2k and 2k + 1 went through. For pair 3 these are places 6 and 7.
            bool first = semis[k] == cup->m_Teams1[2 * k];
            ASSERT_TRUE(first || semis[k] == cup->m_Teams1[2 * k + 1]) << "pair " << k;
            ++picked[k][first ? 0 : 1];
        }
    }
    for (int k : {0, 1, 3}) {
        // The limit is 2000 * 45 / 100 = 900 against an expected 1000, loose enough for chance but
        // not for a biased draw.
        EXPECT_GT(picked[k][0], runs * 45 / 100) << "pair " << k;
        EXPECT_GT(picked[k][1], runs * 45 / 100) << "pair " << k;
    }
}

// A lost match stays lost across a restart: the bracket does not offer it again.
TEST_F(LeagueCupTest, EliminationIsStored) {
    StartCupWithUserAt(2);
    cup->HandleMatchEnd({2, 0});  // into the semi-finals
    cup->HandleMatchEnd({0, 1});  // out
    EXPECT_TRUE(cup->m_PlayerEliminated);
    // Copied by value because Restart destroys the cup. The user came from place 2 and so stands
    // at semi-final place 1, which makes place 0 the opponent.
    const LeagueTeamData opponent = (*cup->m_Teams2)[0];

    Restart();
    cup->LoadData();
    EXPECT_TRUE(cup->m_HaveSavedData);
    EXPECT_TRUE(cup->m_PlayerEliminated);
    // A defeat leaves the level where it was, so the stored cup still points at the round that was
    // lost.
    EXPECT_EQ(cup->m_Level, 1);
    cup->CalculateNextMatch();  // the semi-final that was lost
    EXPECT_EQ(cup->m_TeamData1.m_TeamNum, 5);
    EXPECT_EQ(cup->m_TeamData2.m_TeamNum, opponent.m_TeamNum);
}

// Whichever semi-final the user came from, a restart during the final marks
// the user's entry and pairs it with the other finalist.
TEST_F(LeagueCupTest, RestartDuringTheFinalRestoresTheUsersEntry) {
    // The final slot is the first-round place divided by 4: place 3 goes to semi-final place 1 and
    // then slot 0, place 7 to place 3 and then slot 1.
    struct Case {
        int position;  // in the first round
        int finalSlot;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        fs::remove_all(dir);
        Restart();
        StartCupWithUserAt(c.position);
        cup->HandleMatchEnd({1, 0});
        cup->HandleMatchEnd({4, 4});
        ASSERT_EQ(cup->m_Level, 2);
        const std::vector<LeagueTeamData> finalists = *cup->m_Teams3;
        ASSERT_TRUE(finalists[c.finalSlot].m_PlayerTeam);

        Restart();
        cup->LoadData();
        ASSERT_EQ(cup->m_Level, 2);
        ASSERT_TRUE(cup->m_Teams3);
        // Only the kit numbers are compared here; the user's flag is checked separately, since the
        // load has to set it again on the right entry.
        EXPECT_EQ(TeamNums(*cup->m_Teams3), TeamNums(finalists));
        EXPECT_TRUE((*cup->m_Teams3)[c.finalSlot].m_PlayerTeam);
        EXPECT_EQ(UserEntries(*cup->m_Teams3), 1);
        cup->CalculateNextMatch();
        EXPECT_EQ(cup->m_TeamData1.m_TeamNum, 5);
        EXPECT_EQ(cup->m_TeamData2.m_TeamNum, finalists[1 - c.finalSlot].m_TeamNum);
        // The first round comes back whole, the user marked in it.
        EXPECT_EQ(UserEntries(cup->m_Teams1), 1);
        EXPECT_TRUE(cup->m_Teams1[c.position].m_PlayerTeam);
    }
}

TEST_F(LeagueCupTest, WinningTheFinalEndsTheRounds) {
    StartCupWithUserAt(6);
    for (int round = 0; round < 3; ++round) cup->HandleMatchEnd({2, 1});
    EXPECT_EQ(cup->m_Level, 3);
    // Kits 40 and 41 are not in the 13-kit catalogue, so they serve as markers. At level 3 no
    // round is left, and both calculations must leave the match data and the lists as they are.
    cup->m_TeamData1 = Entry(40);
    cup->m_TeamData2 = Entry(41);
    const auto teams3 = cup->m_Teams3;
    cup->CalculateNextMatch();
    cup->CalculateNextLevel();
    EXPECT_EQ(cup->m_TeamData1, Entry(40));
    EXPECT_EQ(cup->m_TeamData2, Entry(41));
    EXPECT_EQ(cup->m_Teams3, teams3);
    Restart();
    cup->LoadData();
    EXPECT_EQ(cup->m_Level, 3);
    // A won cup is still a saved cup, so level 3 has to pass the checks made at load.
    EXPECT_TRUE(cup->m_HaveSavedData);
}

TEST_F(LeagueCupTest, RoundListsAreStoredOnlyWhenTheyExist) {
    StartCup(3);
    EXPECT_TRUE(store->HasKey("OfflineCup_Teams1-7"));
    EXPECT_FALSE(store->HasKey("OfflineCup_Teams1-8"));
    for (const char* k : {"OfflineCup_Scores-0", "OfflineCup_Wins-7", "OfflineCup_Goals-3",
                          "OfflineCup_Winner", "OfflineCup_PlayerTeamScore", "OfflineCup_PlayerTeamInList"})
        EXPECT_TRUE(store->HasKey(k)) << k;
    EXPECT_FALSE(store->HasKey("OfflineCup_Teams2-0"));
    cup->HandleMatchEnd({1, 0});
    EXPECT_TRUE(store->HasKey("OfflineCup_Teams2-3"));
    EXPECT_FALSE(store->HasKey("OfflineCup_Teams3-0"));

    // Loading makes a one-entry fourth list, which is then written; an empty
    // list is not.
    Restart();
    cup->LoadData();
    ASSERT_TRUE(cup->m_Teams4);
    EXPECT_EQ(cup->m_Teams4->size(), 1u);
    // The optional now holds a list without entries, which differs from having no list, yet
    // neither writes a key.
    cup->m_Teams5.emplace();
    cup->SaveData();
    EXPECT_TRUE(store->HasKey("OfflineCup_Teams4-0"));
    EXPECT_FALSE(store->HasKey("OfflineCup_Teams5-0"));

    // A table-only competition stores its first round alone.
    store->DeleteAll();
    cup->m_TableOnly = true;
    cup->SaveData();
    EXPECT_TRUE(store->HasKey("OfflineCup_Teams1-0"));
    EXPECT_FALSE(store->HasKey("OfflineCup_Teams2-0"));
    EXPECT_FALSE(store->HasKey("OfflineCup_Teams4-0"));
}

TEST_F(LeagueCupTest, BoolRuleForACupInProgress) {
    for (auto [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}}) {
        store->SetInt("OfflineCup_HaveSavedData", stored);
        // The same cup is loaded three times, so the true from the first round must be
        // overwritten, not just left unset.
        cup->LoadData();
        EXPECT_EQ(cup->m_HaveSavedData, expected) << stored;
    }
}

// A stored cup that the screens could not show is closed at load, with a log
// line naming the key; a sound one is kept.
TEST_F(LeagueCupTest, UnsoundStoredCupIsClosed) {
    // Each row changes one key of a sound cup that stands at level 1. The load checks the lists up
    // to the current level, which is why a kit of 99 in the third list does no harm. When the
    // user's kit is absent from the semi-finals no single key is at fault, so the log names the
    // range.
    struct Case {
        const char* name;
        const char* key;
        int32_t value;
        bool kept;
        const char* logged = nullptr;  // when not the key itself
    } cases[] = {
        {"sound", nullptr, 0, true},
        {"level out of range", "OfflineCup_Level", 7, false},
        {"negative level", "OfflineCup_Level", -1, false},
        {"first-round kit past the catalogue", "OfflineCup_Teams1-4", 13, false},
        {"user's kit past the catalogue", "OfflineCup_PlayerTeamID", 20, false},
        {"semi-final without the user", "OfflineCup_Teams2-1", 6, false, "\"OfflineCup_Teams2-\" + 0..3"},
        {"old list the level does not use", "OfflineCup_Teams3-0", 99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        Restart();
        // Place 2 leads to semi-final place 1. The row that writes 6 there overwrites the user's
        // kit 5 and leaves a round without the user.
        StartCupWithUserAt(2);
        cup->HandleMatchEnd({1, 0});  // level 1, the user at semi-final place 1
        if (c.key) store->SetInt(c.key, c.value);
        ASSERT_TRUE(store->Flush());
        log = engine::Log();
        log.echo = false;
        Restart();
        cup->LoadData();
        EXPECT_EQ(cup->m_HaveSavedData, c.kept);
        if (c.kept) {
            EXPECT_TRUE(log.All().empty());
        } else {
            ASSERT_EQ(log.All().size(), 1u);
            EXPECT_EQ(log.All()[0].rfind("LeagueControl_OfflineCup: stored ", 0), 0u) << log.All()[0];
            EXPECT_NE(log.All()[0].find(c.logged ? c.logged : c.key), std::string::npos) << log.All()[0];
        }
    }
}

TEST_F(LeagueCupTest, LoaderReadsProgressAndTheCupBeforeTheFirstFrame) {
    storage->Coins = 55;
    storage->SaveData();
    StartCup(4);
    // The new storage and cup are still unloaded at this point, so the values checked at the end
    // can come only from the loader.
    Restart();
    engine::World world;
    world.log.echo = false;
    auto* loader = world.CreateGameObject("Loader")->AddComponent<DataStorageLoader>();
    // The pointers are set before the first Frame, because that call is where the loader does its
    // reading.
    loader->m_DataStorage = storage.get();
    loader->m_OfflineLeague = cup.get();
    LeagueCollection leagues;
    // Both members refer to the same cup, so a single load is visible through either of them.
    leagues.m_Current = cup.get();
    leagues.m_League_OfflineCup = cup.get();
    world.Frame(0.02f);
    EXPECT_EQ(storage->Coins, 55);
    EXPECT_TRUE(leagues.m_League_OfflineCup->m_HaveSavedData);
    EXPECT_EQ(leagues.m_Current->m_PlayerTeamID, 4);
}

}  // namespace
