/*
 * Copies the game's progress between memory and the key-value store and brings unusable stored
 * values back into range. LoadData first reads the rows into the fields and the catalogue items,
 * then runs RepairLoaded, because several checks compare one loaded value with another, such as a
 * chosen ball with its ownership flag. Adding or spending coins and gems changes memory only, so
 * the new balance reaches the store with the next SaveData. Both directions record the balance
 * they handled as the last checked one, which a later load in the same run can fall back on.
 * Ownership and levels live in the items of m_Contents, so without it those rows are neither read
 * nor written.
 */
#include "data/DataStorage.h"

#include <algorithm>
#include <functional>
#include <variant>

#include "data/CoinArithmetic.h"
#include "data/RewardProgress.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SealedInt.h"

namespace ScriptableObjects {

namespace {

constexpr int kSquadSize = 4;
constexpr int kPowerSlots = 5;
constexpr int kMaxLevel = 4;

// The number is the zero-based position in the array, as in "PowerCounts-2" for the third slot.
// Reordering a catalogue list would therefore hand saved ownership and levels to other items.
std::string Key(const char* prefix, size_t i) { return prefix + std::to_string(i); }

// Among stored integers only 1 reads as true; a 2 gives false, unlike StoredOwned, where any
// number but 0 counts.
bool ReadBool(const engine::KeyValueStore& store, const std::string& key) {
    return store.GetInt(key, 0) == 1;
}

// An ownership row holding any number other than 0 (an integer or a real)
// means owned: whatever wrote it, an item once bought is never lost.
bool StoredOwned(const engine::KeyValueStore& store, const std::string& key) {
    const engine::StoreValue* v = store.Find(key);
    if (!v) return false;
    if (const int32_t* i = std::get_if<int32_t>(v)) return *i != 0;
    if (const float* f = std::get_if<float>(v)) return *f != 0;
    return false;
}

// Owned items are written as 1.
template <class Item>
void SaveUnlocks(engine::KeyValueStore& store, const char* prefix,
                 const std::vector<std::unique_ptr<Item>>& items) {
    // Items not owned get an explicit 0, so an earlier 1 does not linger. A row that loaded as
    // owned from 7 or 0.5 becomes a plain 1 here.
    for (size_t i = 0; i < items.size(); ++i) store.SetInt(Key(prefix, i), items[i]->m_Unlocked ? 1 : 0);
}

// Overwrites the flag of each item, so an absent row clears it. The repair callback lets this free
// function log through DataStorage's private, counted Repair.
template <class Item>
void LoadUnlocks(const engine::KeyValueStore& store, const char* prefix,
                 const std::vector<std::unique_ptr<Item>>& items,
                 const std::function<void(const std::string&)>& repair) {
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string key = Key(prefix, i);
        const engine::StoreValue* v = store.Find(key);
        // This test only produces the log line; StoredOwned already gives false for text.
        if (v && std::holds_alternative<std::string>(*v))
            repair("stored \"" + key + "\" holds " + engine::DescribeStoreValue(*v) +
                   ", not a number; reading it as not owned");
        items[i]->m_Unlocked = StoredOwned(store, key);
    }
}

// Must run after LoadUnlocks, which would clear the flag again on a store with no rows.
// RepairChoices relies on it when it falls back to item 0.
template <class Item>
void OwnFirst(const std::vector<std::unique_ptr<Item>>& items) {
    if (!items.empty()) items[0]->m_Unlocked = true;
}

}  // namespace

void DataStorage::Note(const std::string& line) const {
    if (m_Log) m_Log->Write("DataStorage: " + line);
}

// A balance grows up to its limit, and a payment it cannot take whole is said.
void DataStorage::AddTo(int32_t& balance, int64_t amount, const char* what) {
    const int32_t before = balance;
    balance = CoinsAfter(balance, amount);
    // Compares what was really gained with what was paid, counting a negative earlier balance as
    // 0. With 100 before and 50 paid, ending at 150 logs nothing, while stopping at 120 gains only
    // 20 and is logged.
    if (amount > 0 && static_cast<int64_t>(balance) - std::max(before, 0) < amount)
        Note(std::string(what) + " " + std::to_string(before) + " + " + std::to_string(amount) +
             " stops at " + std::to_string(balance));
}

void DataStorage::AddCoins(int64_t amount) { AddTo(Coins, amount, "balance"); }

bool DataStorage::SpendCoins(int32_t price) { return TrySpendCoins(Coins, price); }

void DataStorage::AddGems(int64_t amount) { AddTo(Gems, amount, "gems"); }

bool DataStorage::SpendGems(int32_t price) { return TrySpendCoins(Gems, price); }

bool DataStorage::CheckInternet() const {
    // With no platform wired the game counts as offline.
    if (!m_Platform) return false;
    using R = engine::Platform::NetworkReachability;
    return m_Platform->internetReachability == R::ReachableViaCarrierDataNetwork ||
           m_Platform->internetReachability == R::ReachableViaLocalAreaNetwork;
}

void DataStorage::SaveData() {
    if (!m_Store) {
        Note("no key-value store wired; progress not saved");
        return;
    }
    engine::KeyValueStore& s = *m_Store;
    s.SetInt("m_RandomReward", m_RandomReward);
    s.SetInt("m_DayNumInGame", m_DayNumInGame);
    s.SetInt("m_PowersVideoCountSeen", m_PowersVideoCountSeen);
    s.SetInt("VideoCountSeen", VideoCountSeen);

    // Done before sealing, so that the sealed copy and the last checked balance both hold the
    // corrected value.
    if (Coins < 0) Coins = 0;
    // "Coins" stays a plain integer; its check value and sealed copy go next to it.
    engine::SealedInt::Seal(s, "Coins", Coins);
    // If 250 is saved here and a later load in this run finds the rows broken, LoadSealed returns
    // to 250 instead of 0.
    m_LastCheckedCoins = Coins;

    s.SetInt("m_RewardWheelCount", m_RewardWheelCount);
    s.SetInt("m_PlayerSavedTeam", m_PlayerSavedTeam);
    s.SetInt("m_ShoesNum", m_ShoesNum);
    s.SetInt("m_GKGlovesNum", m_GKGlovesNum);
    s.SetInt("m_ArmNum", m_ArmNum);
    s.SetInt("m_WristNum", m_WristNum);

    // Before the first LoadData the squad array is empty; skipping any size but four then leaves
    // the squad rows already in the store as they were.
    if (m_PlayersSavedNumber && m_PlayersSavedNumber->size() == kSquadSize)
        for (size_t i = 0; i < kSquadSize; ++i)
            s.SetInt(Key("m_PlayersSavedNumber", i), (*m_PlayersSavedNumber)[i]);

    s.SetInt("MuteMusic", MuteMusic ? 1 : 0);
    s.SetInt("m_PlayerCommented", m_PlayerCommented ? 1 : 0);
    s.SetInt("m_GotDailyReward", m_GotDailyReward ? 1 : 0);
    s.SetInt("m_NotFirstTimeInGame", m_NotFirstTimeInGame ? 1 : 0);

    if (m_Contents) {
        const Contents& c = *m_Contents;
        SaveUnlocks(s, "PlayerUnlock_", c.m_Players);
        SaveUnlocks(s, "KitUnlock_", c.m_Kits);
        SaveUnlocks(s, "BallUnlock_", c.m_Balls);
        SaveUnlocks(s, "StadiumUnlock_", c.m_Stadiums);
        SaveUnlocks(s, "FloorUnlock_", c.m_Floors);
        for (size_t i = 0; i < c.m_Players.size(); ++i)
            s.SetInt(Key("PlayerLevel_", i), c.m_Players[i]->m_ItemLevel);
    }

    // Follows the array's own size, so the empty array from before LoadData writes no rows.
    if (PowerCounts)
        for (size_t i = 0; i < PowerCounts->size(); ++i) s.SetInt(Key("PowerCounts-", i), (*PowerCounts)[i]);
    if (m_Contents) SaveRewardProgress(s, *m_Contents);
    s.SetInt("Difficulty", Difficulty);

    // Gems and the chosen items, after every older key: sealed like the coins.
    if (Gems < 0) Gems = 0;
    engine::SealedInt::Seal(s, "Gems", Gems);
    m_LastCheckedGems = Gems;
    s.SetInt("m_ChosenBall", m_ChosenBall);
    s.SetInt("m_ChosenStadium", m_ChosenStadium);
    s.SetInt("m_ChosenFloor", m_ChosenFloor);

    s.Flush();
}

void DataStorage::LoadData() {
    if (!m_Store) {
        Note("no key-value store wired; progress not loaded");
        return;
    }
    // Each load gets its own allowance of repair lines.
    m_RepairLines = 0;
    const engine::KeyValueStore& s = *m_Store;
    m_DayNumInGame = ReadInt("m_DayNumInGame", 0);
    VideoCountSeen = ReadInt("VideoCountSeen", 0);
    m_PowersVideoCountSeen = ReadInt("m_PowersVideoCountSeen", 0);
    // Goes through Note rather than Repair, so balance messages are never dropped by the repair
    // line limit.
    LoadSealed("Coins", Coins, m_LastCheckedCoins);
    m_PlayerSavedTeam = ReadInt("m_PlayerSavedTeam", 0);
    m_ShoesNum = ReadInt("m_ShoesNum", 0);
    m_GKGlovesNum = ReadInt("m_GKGlovesNum", 0);
    m_ArmNum = ReadInt("m_ArmNum", 0);
    m_WristNum = ReadInt("m_WristNum", 0);

    // A new array: a setup record that shares the old one keeps it.
    m_PlayersSavedNumber = MakeIndexArray(std::vector<int32_t>(kSquadSize));
    // A missing row gives the place its own index, so an empty store starts with the squad 0, 1,
    // 2, 3.
    for (int i = 0; i < kSquadSize; ++i)
        (*m_PlayersSavedNumber)[i] = ReadInt(Key("m_PlayersSavedNumber", i), i);

    m_RandomReward = ReadInt("m_RandomReward", 0);
    m_RewardWheelCount = ReadInt("m_RewardWheelCount", 0);
    MuteMusic = ReadBool(s, "MuteMusic");
    m_PlayerCommented = ReadBool(s, "m_PlayerCommented");
    m_GotDailyReward = ReadBool(s, "m_GotDailyReward");
    m_NotFirstTimeInGame = ReadBool(s, "m_NotFirstTimeInGame");

    // Like the squad, this is a fresh array: a holder of the old one keeps the old counts.
    PowerCounts = MakeIndexArray(std::vector<int32_t>(kPowerSlots));
    for (int i = 0; i < kPowerSlots; ++i) (*PowerCounts)[i] = ReadInt(Key("PowerCounts-", i), 0);

    if (m_Contents) {
        const Contents& c = *m_Contents;
        auto repair = [this](const std::string& line) { Repair(line); };
        LoadUnlocks(s, "PlayerUnlock_", c.m_Players, repair);
        LoadUnlocks(s, "KitUnlock_", c.m_Kits, repair);
        LoadUnlocks(s, "BallUnlock_", c.m_Balls, repair);
        LoadUnlocks(s, "StadiumUnlock_", c.m_Stadiums, repair);
        LoadUnlocks(s, "FloorUnlock_", c.m_Floors, repair);
        // Taken as stored for now; RepairLoaded brings the levels into 0..kMaxLevel.
        for (size_t i = 0; i < c.m_Players.size(); ++i)
            c.m_Players[i]->m_ItemLevel = ReadInt(Key("PlayerLevel_", i), 0);
        OwnFirst(c.m_Stadiums);
        OwnFirst(c.m_Balls);
        OwnFirst(c.m_Floors);
        for (size_t i = 0; i < c.m_Achievements.size(); ++i)
            ReadInt(Key("AchievementCounter_", i), 0);  // only for its log line on a wrong type
        LoadRewardProgress(s, *m_Contents, repair);
    }
    Difficulty = s.GetInt("Difficulty", 1);
    // A wrong value goes to normal, not to the nearest bound: 7 becomes 1, where Clamp would have
    // made it 2.
    if (Difficulty < 0 || Difficulty > 2) {
        Note("stored \"Difficulty\" = " + std::to_string(Difficulty) + " is not 0, 1 or 2; using 1 (normal)");
        Difficulty = 1;
    }
    LoadSealed("Gems", Gems, m_LastCheckedGems);
    m_ChosenBall = ReadInt("m_ChosenBall", 0);
    m_ChosenStadium = ReadInt("m_ChosenStadium", 0);
    m_ChosenFloor = ReadInt("m_ChosenFloor", 0);
    // Needs all the reads above: the squad and choice checks look at ownership flags, including
    // those set by OwnFirst.
    RepairLoaded();
    // With 23 repairs, 20 were logged one by one and this line reports the other 3.
    if (m_RepairLines > kMaxRepairLines)
        Note(std::to_string(m_RepairLines - kMaxRepairLines) + " more stored values were repaired");
}

// A real is not converted, so a stored 3.0 also gives def. The range is left to the caller or
// RepairLoaded, and m_Store must be set.
int32_t DataStorage::ReadInt(const std::string& key, int32_t def) {
    const engine::StoreValue* v = m_Store->Find(key);
    if (!v) return def;
    if (const int32_t* i = std::get_if<int32_t>(v)) return *i;
    Repair("stored \"" + key + "\" holds " + engine::DescribeStoreValue(*v) + ", not an integer; using " +
           std::to_string(def));
    return def;
}

void DataStorage::Repair(const std::string& line) {
    if (++m_RepairLines <= kMaxRepairLines) Note(line);
}

// Moves to the nearest bound: for levels in 0..4, 9 becomes 4 and -3 becomes 0. lo must not exceed
// hi, as std::clamp requires.
void DataStorage::Clamp(int32_t& value, const std::string& key, int32_t lo, int32_t hi) {
    if (value >= lo && value <= hi) return;
    const int32_t fixed = std::clamp(value, lo, hi);
    Repair("stored \"" + key + "\" = " + std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
           std::to_string(hi) + "; using " + std::to_string(fixed));
    value = fixed;
}

void DataStorage::LoadSealed(const std::string& key, int32_t& value, std::optional<int32_t>& lastChecked) {
    engine::SealedReading r = engine::SealedInt::Read(*m_Store, key);
    const std::string name = "\"" + key + "\"";
    using S = engine::SealedReading::Status;
    switch (r.status) {
        case S::Absent:
            value = 0;
            break;
        case S::Unsealed:
            Note(name + " has no check value yet (saved by an older build); taking " +
                 std::to_string(r.value) + " as stored");
            value = r.value;
            break;
        case S::Intact:
            value = r.value;
            break;
        case S::Unchecked:
            Note(name + " = " + std::to_string(r.value) + ": a row of its check (\"" + key + "Check\", \"" +
                 key + "Salt\", \"" + key +
                 "Sealed\") is missing or damaged; "
                 "keeping the balance as stored");
            value = r.value;
            break;
        case S::Restored:
            Note(StoredValue(key) +
                 " was changed outside the game (it fails its check value); using the last checked balance " +
                 std::to_string(r.value));
            value = r.value;
            break;
        case S::Broken: {
            // lastChecked still holds the balance of an earlier load or save in this run; on the
            // first load it is empty and the balance becomes 0.
            int32_t fallback = lastChecked.value_or(0);
            Note(StoredValue(key) +
                 " and its check values were changed outside the game and disagree; using " +
                 (lastChecked ? "the last checked balance " : "") + std::to_string(fallback));
            value = fallback;
            break;
        }
    }
    // Placed after the switch so that it covers the value from every status.
    if (value < 0) {
        Note("stored " + name + " = " + std::to_string(value) + " is negative; using 0");
        value = 0;
    }
    // Set last, so the next fallback is the balance actually in use, whichever case supplied it.
    lastChecked = value;
}

// The stored balance as a log line names it: "\"Coins\" = 5", or its type and
// value when it is not an integer.
std::string DataStorage::StoredValue(const std::string& key) const {
    const engine::StoreValue* v = m_Store->Find(key);
    if (v && std::holds_alternative<int32_t>(*v))
        return "\"" + key + "\" = " + std::to_string(std::get<int32_t>(*v));
    // Ends in "so it" because both callers append " was changed ..." or " and its check values
    // were changed ...", which completes the sentence.
    return "stored \"" + key + "\" holds " + (v ? engine::DescribeStoreValue(*v) : std::string("nothing")) +
           ", not an integer, so it";
}

void DataStorage::RepairLoaded() {
    // Only LoadData may call this: it has just created PowerCounts and the squad array, which are
    // used here without a null check. Stock has a lower bound but no upper one.
    for (size_t i = 0; i < PowerCounts->size(); ++i) {
        int32_t& n = (*PowerCounts)[i];
        if (n >= 0) continue;
        Repair("stored \"" + Key("PowerCounts-", i) + "\" = " + std::to_string(n) + " is negative; using 0");
        n = 0;
    }
    // Counters of the reward offers: an edited store can make them anything.
    Clamp(VideoCountSeen, "VideoCountSeen", 0, kVideosPerPeriod);
    Clamp(m_PowersVideoCountSeen, "m_PowersVideoCountSeen", 0, kVideosPerPeriod);
    Clamp(m_RewardWheelCount, "m_RewardWheelCount", 0, kMaxRewardTurns);
    Clamp(m_RandomReward, "m_RandomReward", 0, kMaxRewardTurns);
    // The remaining checks measure values against the catalogue; without one they stay as stored.
    if (!m_Contents) return;
    const Contents& c = *m_Contents;
    RepairDayNumber();
    for (size_t i = 0; i < c.m_Players.size(); ++i)
        Clamp(c.m_Players[i]->m_ItemLevel, Key("PlayerLevel_", i), 0, kMaxLevel);
    const int32_t kits = static_cast<int32_t>(c.m_Kits.size());
    // The last valid index is kits - 1: with 8 kits a stored 8 is replaced by 0. An empty list
    // leaves the value alone, as no index could be right.
    if (kits > 0 && (m_PlayerSavedTeam < 0 || m_PlayerSavedTeam >= kits)) {
        Repair("stored \"m_PlayerSavedTeam\" = " + std::to_string(m_PlayerSavedTeam) +
               " names no kit (there are " + std::to_string(kits) + "); using 0");
        m_PlayerSavedTeam = 0;
    }
    RepairSquad();
    RepairChoices();
}

// A chosen item must exist and be owned: else the first (always owned).
void DataStorage::RepairChoices() {
    const Contents& c = *m_Contents;
    // A generic lambda, since the three lists hold different item types.
    auto check = [this](int32_t& chosen, const char* key, auto& items) {
        const int32_t n = static_cast<int32_t>(items.size());
        // 0 passes even for an empty list. The range is tested before items[chosen], so a bad
        // index is never used to read the list.
        if (chosen == 0 || (chosen > 0 && chosen < n && items[chosen]->m_Unlocked)) return;
        Repair("stored \"" + std::string(key) + "\" = " + std::to_string(chosen) +
               (chosen < 0 || chosen >= n ? " names no item" : " names an item not owned") + "; using 0");
        chosen = 0;
    };
    check(m_ChosenBall, "m_ChosenBall", c.m_Balls);
    check(m_ChosenStadium, "m_ChosenStadium", c.m_Stadiums);
    check(m_ChosenFloor, "m_ChosenFloor", c.m_Floors);
}

// The day of the daily rewards must be one of the day records; a store that
// names none goes back to the first day. 0, the value of a progress saved
// before the menu first opened, is left: that opening sets the day.
void DataStorage::RepairDayNumber() {
    const auto& days = m_Contents->m_DailyRewards;
    if (days.empty() || m_DayNumInGame == 0) return;
    for (const DailyRewardsData& d : days)
        if (d.m_DayNum == m_DayNumInGame) return;
    // Falls back to the first record in list order, not the lowest number: with days 1, 2, 3 and a
    // stored 9, the day becomes 1.
    Repair("stored \"m_DayNumInGame\" = " + std::to_string(m_DayNumInGame) +
           " names no daily reward day; using " + std::to_string(days[0].m_DayNum));
    m_DayNumInGame = days[0].m_DayNum;
}

// An index outside the catalogue is replaced by a footballer not yet in the
// squad, an owned one first. A footballer twice in the squad is left alone:
// the match fields it twice without harm, and the squad screen swaps places.
void DataStorage::RepairSquad() {
    const auto& players = m_Contents->m_Players;
    const int32_t count = static_cast<int32_t>(players.size());
    if (count == 0) return;
    std::vector<int32_t>& squad = *m_PlayersSavedNumber;
    auto valid = [count](int32_t i) { return i >= 0 && i < count; };
    auto inSquad = [&squad](int32_t i) { return std::find(squad.begin(), squad.end(), i) != squad.end(); };
    // Repairs are written in place, so later places see earlier picks. With six footballers, 0, 1
    // and 3 owned, the squad 1, 9, 3, -1 first gets 0 for the 9, then 2 for the -1, as no owned
    // one is left.
    for (size_t place = 0; place < squad.size(); ++place) {
        if (valid(squad[place])) continue;
        int32_t pick = -1;
        // Pass 0 accepts only owned footballers, pass 1 anyone; both skip those already in the
        // squad and stop at the first match.
        for (int pass = 0; pass < 2 && pick < 0; ++pass)
            for (int32_t i = 0; i < count && pick < 0; ++i) {
                bool owned = players[i]->m_Unlocked || players[i]->m_UnlockedAtStart;
                if ((pass == 1 || owned) && !inSquad(i)) pick = i;
            }
        // Reached only with fewer than four footballers, all already in the squad, so a repeat is
        // unavoidable. With two, place 2 gets 0 and place 3 gets 1.
        if (pick < 0) pick = static_cast<int32_t>(place) % count;
        Repair("stored \"" + Key("m_PlayersSavedNumber", place) + "\" = " + std::to_string(squad[place]) +
               " names no footballer (there are " + std::to_string(count) + "); using footballer " +
               std::to_string(pick));
        squad[place] = pick;
    }
}

}  // namespace ScriptableObjects
