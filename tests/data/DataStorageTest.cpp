/*
 * Checks that progress survives a trip to a key-value file and back, and that stored values which
 * do not fit the catalogue or fail a check are put right on load. LoadData fills the DataStorage
 * fields and the ownership flags of the Contents items, a test changes them in memory, SaveData
 * writes them out, and Restart builds new objects that know only what the file holds. Storage
 * reaches the store, catalogue, platform and log through plain pointers to objects the fixture
 * owns. Many tests also count lines in the shared log, which tells a repair from an ordinary load.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/GameplayData.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/KeyValueStore.h"

using namespace ScriptableObjects;
namespace fs = std::filesystem;

namespace {

// A catalogue built in code: players footballers, kits kits and three each of
// balls, stadiums and floors.
std::unique_ptr<Contents> MakeContents(int players, int kits = 9) {
    // An item's position in its list is the number used in its stored key. With the default of
    // nine kits the valid indices are 0 to 8, so 9 is the first one out of range, which a repair
    // case further down relies on.
    auto c = std::make_unique<Contents>();
    for (int i = 0; i < players; ++i) c->m_Players.push_back(std::make_unique<Player>());
    for (int i = 0; i < kits; ++i) c->m_Kits.push_back(std::make_unique<Kit>());
    for (int i = 0; i < 3; ++i) {
        c->m_Balls.push_back(std::make_unique<Ball>());
        c->m_Stadiums.push_back(std::make_unique<Stadium>());
        c->m_Floors.push_back(std::make_unique<Floor>());
    }
    return c;
}

// One install: a data directory, and a "run" of the game that can be
// restarted (new store object, new catalogue, new progress asset).
class DataStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes a unique suffix over the six X's in place, so the template has to be a
        // writable array. The resulting path is copied into dir, which outlives the array.
        char tmpl[] = "/tmp/toop-progress-XXXXXX";
        dir = mkdtemp(tmpl);
        log.echo = false;
        Restart();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Whatever was held only in memory is dropped here, while dir, log and platform carry over.
    // Nothing is loaded: the caller decides when LoadData runs and can inspect the raw keys first.
    // References into the old storage or contents dangle afterwards. A failing ASSERT_TRUE leaves
    // just this helper, not the test that called it.
    void Restart(int players = 20) {
        store = std::make_unique<engine::KeyValueStore>();
        ASSERT_TRUE(store->Open(engine::KeyValueStore::PathInDirectory(dir), log));
        contents = MakeContents(players);
        storage = std::make_unique<DataStorage>();
        storage->m_Contents = contents.get();
        storage->m_Store = store.get();
        storage->m_Platform = &platform;
        storage->m_Log = &log;
    }

    // Changes the file behind the game's back, as an outside tool would.
    void EditFile(const std::function<void(engine::KeyValueStore&)>& edit) {
        // The edit goes through a second store object on the same path and is flushed to disk. The
        // fixture's own store has already read the file, so a caller has to reopen it or call
        // Restart before the edit can show up in a load.
        engine::KeyValueStore other;
        ASSERT_TRUE(other.Open(engine::KeyValueStore::PathInDirectory(dir), log));
        edit(other);
        ASSERT_TRUE(other.Flush());
    }

    // Adds a bool per line, so a line counts once however often the text occurs in it.
    int LinesContaining(const std::string& text) const {
        int n = 0;
        for (const auto& l : log.All()) n += l.find(text) != std::string::npos;
        return n;
    }

    std::string dir;
    engine::Log log;
    engine::Platform platform;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<Contents> contents;
    // Declared last so that it is destroyed first, before the contents, store, platform and log it
    // points to.
    std::unique_ptr<DataStorage> storage;
};

TEST_F(DataStorageTest, NewlyMadeAndFirstStart) {
    EXPECT_EQ(storage->m_RewardWheelCount, 1);
    EXPECT_EQ(storage->CameraDistance, 4);
    EXPECT_EQ(storage->CameraAngle, 4);
    // Set before the load to show that the two flags are separate: LoadData neither clears
    // m_UnlockedAtStart nor copies it into m_Unlocked, which stays false for player 7 and kit 2.
    contents->m_Players[7]->m_UnlockedAtStart = true;
    contents->m_Kits[2]->m_UnlockedAtStart = true;

    storage->LoadData();
    EXPECT_EQ(storage->Coins, 0);
    EXPECT_EQ(*storage->m_PlayersSavedNumber, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(*storage->PowerCounts, (std::vector<int32_t>(5, 0)));
    EXPECT_EQ(storage->m_RewardWheelCount, 0);  // the stored default, not the asset's 1
    EXPECT_EQ(storage->CameraDistance, 4);      // not stored: untouched
    for (auto& p : contents->m_Players) EXPECT_FALSE(p->m_Unlocked);
    for (auto& k : contents->m_Kits) EXPECT_FALSE(k->m_Unlocked);
    // Index 0 of these three lists is owned even with an empty store, whereas no player or kit is
    // given that way.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(contents->m_Balls[i]->m_Unlocked, i == 0);
        EXPECT_EQ(contents->m_Stadiums[i]->m_Unlocked, i == 0);
        EXPECT_EQ(contents->m_Floors[i]->m_Unlocked, i == 0);
    }
    // Owned from the start whatever the store says.
    EXPECT_TRUE(contents->m_Players[7]->m_UnlockedAtStart);
    EXPECT_TRUE(contents->m_Kits[2]->m_UnlockedAtStart);
    // Absent keys are normal on a first start, so they must not be logged as repairs. With no
    // balance stored, the absent coin check values are not reported either, unlike a stored
    // balance that lacks them.
    EXPECT_TRUE(log.All().empty());
}

TEST_F(DataStorageTest, KeyFamiliesCoverTheWholeCatalogue) {
    // The sizes cover an empty catalogue, a single entry, and indices of one, two and three
    // digits, so a key family with a fixed length or fixed digit count would fail in one of the
    // rounds.
    for (int players : {0, 1, 20, 200}) {
        SCOPED_TRACE(players);
        // This deletes the directory itself, not just the file in it, so opening the store and
        // saving have to work when the directory does not exist yet.
        fs::remove_all(dir);
        Restart(players);
        storage->LoadData();
        if (players > 12) contents->m_Players[12]->m_Unlocked = true;
        storage->SaveData();
        Restart(players);  // read what reached the file
        for (const char* family : {"PlayerUnlock_", "PlayerLevel_"}) {
            for (int i = 0; i < players; ++i)
                EXPECT_TRUE(store->HasKey(family + std::to_string(i))) << family << i;
            // The family must stop at the last item. With 20 players the keys run from 0 to 19,
            // and a key ending in 20 would mean the loop in the save ran one too far.
            EXPECT_FALSE(store->HasKey(family + std::to_string(players)));
        }
        EXPECT_FALSE(store->HasKey("PlayerUnlock_012"));  // no leading zeros
        if (players > 12) {
            EXPECT_EQ(store->GetInt("PlayerUnlock_12"), 1);
        }
    }
}

TEST_F(DataStorageTest, ExactKeySetOfASave) {
    fs::remove_all(dir);
    // Two players keep the list short. The squad still writes four entries, because its length
    // does not depend on the catalogue size, while the player families shrink to indices 0 and 1.
    Restart(2);
    storage->LoadData();
    storage->SaveData();
    // The comparison is by position, so the list is in byte order, with capitals before the
    // lower-case m_ names. Three index styles are in use: BallUnlock_0, PowerCounts-0 and
    // m_PlayersSavedNumber0. They have to stay as they are, since a renamed key would leave
    // existing progress unread. A newly stored field needs its key added here.
    std::vector<std::string> expected = {"BallUnlock_0",
                                         "BallUnlock_1",
                                         "BallUnlock_2",
                                         "Coins",
                                         "CoinsCheck",
                                         "CoinsSalt",
                                         "CoinsSealed",
                                         "Difficulty",
                                         "FloorUnlock_0",
                                         "FloorUnlock_1",
                                         "FloorUnlock_2",
                                         "Gems",
                                         "GemsCheck",
                                         "GemsSalt",
                                         "GemsSealed",
                                         "KitUnlock_0",
                                         "KitUnlock_1",
                                         "KitUnlock_2",
                                         "KitUnlock_3",
                                         "KitUnlock_4",
                                         "KitUnlock_5",
                                         "KitUnlock_6",
                                         "KitUnlock_7",
                                         "KitUnlock_8",
                                         "MuteMusic",
                                         "PlayerLevel_0",
                                         "PlayerLevel_1",
                                         "PlayerUnlock_0",
                                         "PlayerUnlock_1",
                                         "PowerCounts-0",
                                         "PowerCounts-1",
                                         "PowerCounts-2",
                                         "PowerCounts-3",
                                         "PowerCounts-4",
                                         "StadiumUnlock_0",
                                         "StadiumUnlock_1",
                                         "StadiumUnlock_2",
                                         "VideoCountSeen",
                                         "m_ArmNum",
                                         "m_ChosenBall",
                                         "m_ChosenFloor",
                                         "m_ChosenStadium",
                                         "m_DayNumInGame",
                                         "m_GKGlovesNum",
                                         "m_GotDailyReward",
                                         "m_NotFirstTimeInGame",
                                         "m_PlayerCommented",
                                         "m_PlayerSavedTeam",
                                         "m_PlayersSavedNumber0",
                                         "m_PlayersSavedNumber1",
                                         "m_PlayersSavedNumber2",
                                         "m_PlayersSavedNumber3",
                                         "m_PowersVideoCountSeen",
                                         "m_RandomReward",
                                         "m_RewardWheelCount",
                                         "m_ShoesNum",
                                         "m_WristNum"};
    EXPECT_EQ(store->Keys(), expected);
    // SaveData has to flush by itself; the tests that restart right after a save depend on it.
    EXPECT_FALSE(store->HasUnflushedChanges());
}

TEST_F(DataStorageTest, EveryStoredFieldSurvivesARestart) {
    storage->LoadData();
    DataStorage& d = *storage;
    // The numbers differ from the defaults and, within each group compared below, from one
    // another. A field left out of the save or two numeric keys swapped would therefore show up
    // after the restart.
    d.Coins = 321;
    d.m_PlayerSavedTeam = 5;
    *d.m_PlayersSavedNumber = {9, 4, 17, 2};
    d.m_GKGlovesNum = 1, d.m_ShoesNum = 2, d.m_WristNum = 3, d.m_ArmNum = 4;
    d.MuteMusic = true, d.m_PlayerCommented = true, d.m_GotDailyReward = true, d.m_NotFirstTimeInGame = true;
    *d.PowerCounts = {5, 4, 3, 2, 1};
    d.m_RewardWheelCount = 6, d.m_RandomReward = 7, d.VideoCountSeen = 3, d.m_PowersVideoCountSeen = 2;
    d.m_DayNumInGame = 10;
    contents->m_Players[3]->m_Unlocked = true;
    contents->m_Players[3]->m_ItemLevel = 2;
    // Kit 8 is the last of nine, so this also covers the upper end of the list.
    contents->m_Kits[8]->m_Unlocked = true;
    contents->m_Balls[2]->m_Unlocked = true;
    contents->m_Stadiums[1]->m_Unlocked = true;
    d.SaveData();

    Restart();
    storage->LoadData();
    // A new reference is needed because d refers to the DataStorage that Restart destroyed.
    const DataStorage& e = *storage;
    EXPECT_EQ(e.Coins, 321);
    EXPECT_EQ(e.m_PlayerSavedTeam, 5);
    EXPECT_EQ(*e.m_PlayersSavedNumber, (std::vector<int32_t>{9, 4, 17, 2}));
    EXPECT_EQ(std::vector<int32_t>({e.m_GKGlovesNum, e.m_ShoesNum, e.m_WristNum, e.m_ArmNum}),
              std::vector<int32_t>({1, 2, 3, 4}));
    EXPECT_TRUE(e.MuteMusic && e.m_PlayerCommented && e.m_GotDailyReward && e.m_NotFirstTimeInGame);
    EXPECT_EQ(*e.PowerCounts, (std::vector<int32_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(std::vector<int32_t>({e.m_RewardWheelCount, e.m_RandomReward, e.VideoCountSeen,
                                    e.m_PowersVideoCountSeen, e.m_DayNumInGame}),
              std::vector<int32_t>({6, 7, 3, 2, 10}));
    EXPECT_TRUE(contents->m_Players[3]->m_Unlocked);
    EXPECT_EQ(contents->m_Players[3]->m_ItemLevel, 2);
    // Player 4 and ball 1 are the neighbours of owned items, and they would come out owned if the
    // load shifted an index by one.
    EXPECT_FALSE(contents->m_Players[4]->m_Unlocked);
    EXPECT_TRUE(contents->m_Kits[8]->m_Unlocked);
    EXPECT_TRUE(contents->m_Balls[2]->m_Unlocked);
    EXPECT_FALSE(contents->m_Balls[1]->m_Unlocked);
    EXPECT_TRUE(contents->m_Stadiums[1]->m_Unlocked);
    // Values written by SaveData must load without any repair or failed coin check.
    EXPECT_TRUE(log.All().empty());
}

// A setting is true only for a stored 1; an item is owned for any number but
// 0 (whatever wrote it, a bought item is never lost) and saved back as 1.
TEST_F(DataStorageTest, SettingsAreTrueOnlyForOneItemsOwnedForAnyNumberButZero) {
    // Each row writes one form of value under a key and states both readings of it. The type
    // matters as well as the number: float 1 does not turn a setting on but does count as owned,
    // and the text 1 counts for neither.
    struct Case {
        const char* name;
        std::function<void(engine::KeyValueStore&, const std::string&)> write;
        bool setting, owned;
    } cases[] = {
        {"1", [](engine::KeyValueStore& s, const std::string& k) { s.SetInt(k, 1); }, true, true},
        {"0", [](engine::KeyValueStore& s, const std::string& k) { s.SetInt(k, 0); }, false, false},
        {"2", [](engine::KeyValueStore& s, const std::string& k) { s.SetInt(k, 2); }, false, true},
        {"-1", [](engine::KeyValueStore& s, const std::string& k) { s.SetInt(k, -1); }, false, true},
        {"text 1", [](engine::KeyValueStore& s, const std::string& k) { s.SetString(k, "1"); }, false, false},
        {"float 1", [](engine::KeyValueStore& s, const std::string& k) { s.SetFloat(k, 1.0f); }, false, true},
        {"float 0", [](engine::KeyValueStore& s, const std::string& k) { s.SetFloat(k, 0.0f); }, false,
         false},
        {"absent", [](engine::KeyValueStore&, const std::string&) {}, false, false},
    };
    // The read functions go through the fixture's pointers at the time of the call, so they see
    // the state after the latest load. The ball and floor rows avoid index 0, which is owned after
    // every load and would hide the rows that expect false.
    struct Flag {
        const char* key;
        std::function<bool()> read;
        bool item;
    } flags[] = {
        {"MuteMusic", [&] { return storage->MuteMusic; }, false},
        {"m_PlayerCommented", [&] { return storage->m_PlayerCommented; }, false},
        {"m_GotDailyReward", [&] { return storage->m_GotDailyReward; }, false},
        {"m_NotFirstTimeInGame", [&] { return storage->m_NotFirstTimeInGame; }, false},
        {"PlayerUnlock_5", [&] { return contents->m_Players[5]->m_Unlocked; }, true},
        {"KitUnlock_1", [&] { return contents->m_Kits[1]->m_Unlocked; }, true},
        {"BallUnlock_1", [&] { return contents->m_Balls[1]->m_Unlocked; }, true},
        {"FloorUnlock_2", [&] { return contents->m_Floors[2]->m_Unlocked; }, true},
    };
    for (const Case& c : cases)
        for (const Flag& f : flags) {
            SCOPED_TRACE(std::string(c.name) + " in " + f.key);
            // The save in an earlier round wrote the whole key set, so the store is emptied to
            // leave the one key under test. The storage object is reused, which means LoadData
            // must also reset a flag that an earlier round left true.
            store->DeleteAll();
            c.write(*store, f.key);
            storage->LoadData();
            const bool want = f.item ? c.owned : c.setting;
            EXPECT_EQ(f.read(), want);
            // Only items are checked for being written back in a normal form. A stored 2 comes
            // back as 1, and the text 1, which is not owned, comes back as 0.
            if (!f.item) continue;
            storage->SaveData();
            // The fallback of -1 is neither accepted result, so a key the save forgot fails
            // instead of passing for 0.
            EXPECT_EQ(store->GetInt(f.key, -1), want ? 1 : 0) << "saved back as a plain 1 or 0";
        }
}

TEST_F(DataStorageTest, NegativeBalanceIsSavedAsZero) {
    storage->LoadData();
    storage->Coins = -40;
    storage->SaveData();
    // The save corrects the field in memory as well as the stored number, so both agree for the
    // rest of the run.
    EXPECT_EQ(storage->Coins, 0);
    Restart();
    // Read before LoadData to check the file itself; a load that turned negatives into 0 would
    // otherwise mask a bad save. The fallback of -1 sets a missing key apart from a stored 0.
    EXPECT_EQ(store->GetInt("Coins", -1), 0);
    storage->LoadData();
    EXPECT_EQ(storage->Coins, 0);
}

TEST_F(DataStorageTest, SetupRecordKeepsTheOldSquadArrayAfterALoad) {
    storage->LoadData();
    GameplayData gameplay;
    gameplay.m_TeamPlayers_1 = storage->m_PlayersSavedNumber;  // the squad screen's Next
    (*storage->m_PlayersSavedNumber)[0] = 11;
    EXPECT_EQ((*gameplay.m_TeamPlayers_1)[0], 11);  // one array, seen from both sides

    // This is another handle to the same array, not a copy of its numbers, so the later comparison
    // shows that the setup record still holds that very array.
    IndexArray before = gameplay.m_TeamPlayers_1;
    storage->LoadData();  // not saved: the store still has the default squad
    // LoadData must put a new array in place rather than write into the old one. Overwriting it
    // would change the squad of a match already set up, turning the 11 in first place back into 0.
    EXPECT_NE(storage->m_PlayersSavedNumber, gameplay.m_TeamPlayers_1);
    EXPECT_EQ(gameplay.m_TeamPlayers_1, before);
    EXPECT_EQ(*gameplay.m_TeamPlayers_1, (std::vector<int32_t>{11, 1, 2, 3}));
    EXPECT_EQ(*storage->m_PlayersSavedNumber, (std::vector<int32_t>{0, 1, 2, 3}));
    (*storage->m_PlayersSavedNumber)[1] = 19;
    EXPECT_EQ((*gameplay.m_TeamPlayers_1)[1], 1);
}

// Going to a match and back reloads progress: what was saved stays, what was
// changed without a save is undone, and the first ball, stadium and floor are
// owned whatever happened.
TEST_F(DataStorageTest, ReturningFromAMatchRestoresOwnership) {
    storage->LoadData();
    storage->Coins = 5000;
    contents->m_Players[5]->m_Unlocked = true;  // bought before the match
    // A new Player has a price of 1000 coins, which gives 5000 - 1000 = 4000 for the check at the
    // end. The caller takes the price off; setting m_Unlocked does not touch the balance.
    storage->Coins -= contents->m_Players[5]->m_PriceInCoin;
    contents->m_Floors[2]->m_Unlocked = true;
    storage->SaveData();

    contents->m_Players[6]->m_Unlocked = true;  // changed without a save
    contents->m_Balls[0]->m_Unlocked = false;
    contents->m_Stadiums[0]->m_Unlocked = false;
    contents->m_Floors[0]->m_Unlocked = false;
    storage->Coins = 1;
    // The same storage and catalogue are loaded again, without a Restart, so stale flags are still
    // in memory and the load has to overwrite each of them, both on and off.
    storage->LoadData();  // the menu scene starts again

    EXPECT_TRUE(contents->m_Players[5]->m_Unlocked);
    EXPECT_FALSE(contents->m_Players[6]->m_Unlocked);
    EXPECT_TRUE(contents->m_Floors[2]->m_Unlocked);
    EXPECT_TRUE(contents->m_Balls[0]->m_Unlocked);
    EXPECT_TRUE(contents->m_Stadiums[0]->m_Unlocked);
    EXPECT_TRUE(contents->m_Floors[0]->m_Unlocked);
    EXPECT_EQ(storage->Coins, 4000);
}

// Ownership is kept per floor and not as a count of floors bought: 0 and 2 are owned after the
// restart while 1 between them stays locked.
TEST_F(DataStorageTest, BoughtFloorsStayOwnedAcrossRestarts) {
    storage->LoadData();
    contents->m_Floors[2]->m_Unlocked = true;
    storage->SaveData();
    Restart();
    storage->LoadData();
    EXPECT_TRUE(contents->m_Floors[0]->m_Unlocked);
    EXPECT_FALSE(contents->m_Floors[1]->m_Unlocked);
    EXPECT_TRUE(contents->m_Floors[2]->m_Unlocked);
    EXPECT_EQ(store->GetInt("FloorUnlock_2"), 1);
}

TEST_F(DataStorageTest, CoinBalanceEditedOutsideTheGame) {
    // Each row damages the file after a save of 1234. A plain balance that fails its check is
    // replaced from the sealed copy, so raising it to 999999 or lowering it to 3 gives 1234 again
    // with one log line. When no stored form passes, a new run has nothing earlier to return to
    // and gives 0.
    struct Case {
        const char* name;
        std::function<void(engine::KeyValueStore&)> edit;
        int32_t expected;  // after a restart, the last saved balance being 1234
        int logLines;
    } cases[] = {
        {"untouched", [](engine::KeyValueStore&) {}, 1234, 0},
        {"balance raised", [](engine::KeyValueStore& s) { s.SetInt("Coins", 999999); }, 1234, 1},
        {"balance lowered", [](engine::KeyValueStore& s) { s.SetInt("Coins", 3); }, 1234, 1},
        {"balance made text", [](engine::KeyValueStore& s) { s.SetString("Coins", "lots"); }, 1234, 1},
        {"balance and every check value changed",
         [](engine::KeyValueStore& s) {
             s.SetInt("Coins", 999999);
             s.SetInt("CoinsCheck", 1);
             s.SetInt("CoinsSealed", 2);
         },
         0, 1},
        // A damaged or missing check row is not an edit: the real balance stays.
        {"check row deleted", [](engine::KeyValueStore& s) { s.DeleteKey("CoinsCheck"); }, 1234, 1},
        {"salt made a string", [](engine::KeyValueStore& s) { s.SetString("CoinsSalt", "x"); }, 1234, 1},
        {"sealed copy deleted", [](engine::KeyValueStore& s) { s.DeleteKey("CoinsSealed"); }, 1234, 0},
        {"saved by a build without the check",
         [](engine::KeyValueStore& s) {
             // With all three check values gone, a plain balance of 1234 is still accepted so that
             // older progress is not lost. The missing check is logged once.
             for (const char* k : {"CoinsCheck", "CoinsSealed", "CoinsSalt"}) s.DeleteKey(k);
         },
         1234, 1},
        {"negative, saved by a build without the check",
         [](engine::KeyValueStore& s) {
             for (const char* k : {"CoinsCheck", "CoinsSealed", "CoinsSalt"}) s.DeleteKey(k);
             s.SetInt("Coins", -50);
         },
         0, 2},  // no check value, and negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        Restart();
        storage->LoadData();
        storage->Coins = 1234;
        storage->SaveData();
        EditFile(c.edit);
        // Assigning a new Log empties the one storage points to without changing its address, so
        // the pointers stay valid. It also resets echo, which has to be turned off again.
        log = engine::Log();
        log.echo = false;
        Restart();
        storage->LoadData();
        EXPECT_EQ(storage->Coins, c.expected);
        EXPECT_EQ(log.All().size(), static_cast<size_t>(c.logLines));
        // Together with the total above, this shows that each logged line names the balance key.
        // The quotes are part of the search text, so a line naming only CoinsCheck would not
        // count.
        EXPECT_EQ(LinesContaining("\"Coins\""), c.logLines);
        // The next save seals the balance the game settled on.
        storage->SaveData();
        // After one save the checks agree with the balance again, so the second load gives the
        // same number with no log line. Without that, a single edit would be reported on each
        // start.
        Restart();
        log = engine::Log();
        log.echo = false;
        storage->LoadData();
        EXPECT_EQ(storage->Coins, c.expected);
        EXPECT_TRUE(log.All().empty());
    }
}

// Within one run, a balance whose check values were all rewritten falls back
// to the last balance that passed, not to 0.
TEST_F(DataStorageTest, BrokenBalanceFallsBackToTheLastCheckedOne) {
    storage->LoadData();
    storage->Coins = 700;
    storage->SaveData();
    EditFile([](engine::KeyValueStore& s) {
        s.SetInt("Coins", 5);
        s.SetInt("CoinsCheck", 6);
        s.SetInt("CoinsSealed", 7);
    });
    // The same store object is reopened instead of calling Restart, because the last balance that
    // passed lives in the DataStorage object. A new object would lose the 700 and end at 0, as in
    // the matching row of the previous test.
    ASSERT_TRUE(store->Open(engine::KeyValueStore::PathInDirectory(dir), log));
    storage->LoadData();
    EXPECT_EQ(storage->Coins, 700);
}

TEST_F(DataStorageTest, StoredValuesThatWouldBreakTheGameAreRepaired) {
    // Each row stores one bad value and checks what the load makes of it. A null loggedKey means
    // that the value is acceptable and nothing may be logged.
    struct Case {
        const char* name;
        std::function<void(engine::KeyValueStore&)> write;
        std::function<void(const DataStorage&, const Contents&)> check;
        const char* loggedKey;
    } cases[] = {
        {"squad index past the catalogue",
         [](engine::KeyValueStore& s) { s.SetInt("m_PlayersSavedNumber2", 57); },
         // footballer 9 is owned and not in the squad: it takes the place
         [](const DataStorage& d, const Contents&) {
             // The catalogue has 20 players, so 57 is out of range. Only that place is refilled,
             // and the other three keep their numbers.
             EXPECT_EQ(*d.m_PlayersSavedNumber, (std::vector<int32_t>{0, 1, 9, 3}));
         },
         "\"m_PlayersSavedNumber2\" = 57"},
        {"negative squad index", [](engine::KeyValueStore& s) { s.SetInt("m_PlayersSavedNumber0", -1); },
         [](const DataStorage& d, const Contents&) {
             EXPECT_EQ(*d.m_PlayersSavedNumber, (std::vector<int32_t>{9, 1, 2, 3}));
         },
         "\"m_PlayersSavedNumber0\" = -1"},
        {"cup team past the kits", [](engine::KeyValueStore& s) { s.SetInt("m_PlayerSavedTeam", 9); },
         [](const DataStorage& d, const Contents&) { EXPECT_EQ(d.m_PlayerSavedTeam, 0); },
         "\"m_PlayerSavedTeam\" = 9"},
        {"negative power stock", [](engine::KeyValueStore& s) { s.SetInt("PowerCounts-3", -2); },
         [](const DataStorage& d, const Contents&) {
             // A negative stock becomes 0, and the other four are absent and so 0 as well.
             EXPECT_EQ(*d.PowerCounts, (std::vector<int32_t>{0, 0, 0, 0, 0}));
         },
         "\"PowerCounts-3\" = -2"},
        {"level above 4", [](engine::KeyValueStore& s) { s.SetInt("PlayerLevel_4", 9); },
         [](const DataStorage&, const Contents& c) { EXPECT_EQ(c.m_Players[4]->m_ItemLevel, 4); },
         "\"PlayerLevel_4\" = 9"},
        {"negative level", [](engine::KeyValueStore& s) { s.SetInt("PlayerLevel_4", -3); },
         [](const DataStorage&, const Contents& c) { EXPECT_EQ(c.m_Players[4]->m_ItemLevel, 0); },
         "\"PlayerLevel_4\" = -3"},
        {"the same footballer twice is left alone",
         [](engine::KeyValueStore& s) { s.SetInt("m_PlayersSavedNumber1", 0); },
         [](const DataStorage& d, const Contents&) {
             // Both entries are inside the catalogue, and range is what the load repairs.
             // Replacing a duplicate would change a squad that was saved that way.
             EXPECT_EQ(*d.m_PlayersSavedNumber, (std::vector<int32_t>{0, 0, 2, 3}));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With everything else absent, the other fields take their defaults without logging, so
        // the line count below belongs to the one value written.
        store->DeleteAll();
        c.write(*store);
        log = engine::Log();
        log.echo = false;
        // The replacement for a bad squad index must be owned and outside the squad. Player 9 is
        // the only one who qualifies, which makes the repaired squads predictable. It has to be
        // set before the load, and m_UnlockedAtStart alone is enough.
        contents->m_Players[9]->m_UnlockedAtStart = true;
        storage->LoadData();
        // For levels the check shows clamping to the range 0 to 4: a stored 9 becomes 4 and a
        // stored -3 becomes 0.
        c.check(*storage, *contents);
        if (c.loggedKey) {
            // ASSERT stops the test here when the log is empty, because the next lines index its
            // first entry.
            ASSERT_EQ(log.All().size(), 1u);
            EXPECT_NE(log.All()[0].find(c.loggedKey), std::string::npos) << log.All()[0];
            // rfind with position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(log.All()[0].rfind("DataStorage: ", 0), 0u);
        } else {
            EXPECT_TRUE(log.All().empty());
        }
    }
}

TEST_F(DataStorageTest, InternetIsCarrierDataOrLocalNetwork) {
    using R = engine::Platform::NetworkReachability;
    struct Case {
        R reach;
        bool online;
    } cases[] = {{R::NotReachable, false},
                 {R::ReachableViaCarrierDataNetwork, true},
                 {R::ReachableViaLocalAreaNetwork, true}};
    for (const Case& c : cases) {
        // Storage points at this same platform object, so the new value counts at the next call,
        // and nothing may be remembered from the round before.
        platform.internetReachability = c.reach;
        EXPECT_EQ(storage->CheckInternet(), c.online) << static_cast<int>(c.reach);
    }
    // Without a platform to ask, the answer is offline rather than a crash.
    storage->m_Platform = nullptr;
    EXPECT_FALSE(storage->CheckInternet());
}

}  // namespace
