#pragma once
// The user's progress and settings while the game runs, saved to and loaded
// from the key-value store together with the ownership flags and levels of the
// catalogue items. The in-memory values are the truth; the store is a copy
// refreshed by every SaveData(). Key layout: docs/saved-progress.md.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Contents.h"
#include "data/GameplayData.h"
#include "data/StoreLinks.h"

namespace engine {
class KeyValueStore;
class Log;
class Platform;
}  // namespace engine

namespace ScriptableObjects {

class DataStorage {
public:
    // Stored wheel and box turns are kept within 0..kMaxRewardTurns.
    static constexpr int32_t kMaxRewardTurns = 1000;
    // Free-coin videos of one period (VideoCountSeen is kept within 0..4).
    static constexpr int32_t kVideosPerPeriod = 4;
    Contents* m_Contents = nullptr;
    bool m_FirstStoreBuild = false;   // authored: the build is for the first app store
    bool m_SecondStoreBuild = false;  // authored: the build is for the second app store
    StoreLinks m_StoreLinks;          // authored: the links of both stores
    int32_t Coins = 0;
    int32_t m_PlayerSavedTeam = 0;  // kit index of the user's cup team
    // The squad: four footballer indices. A shared object so that the match
    // setup record can hold this very array (the squad screen hands it over);
    // LoadData gives DataStorage a new one, the record keeps the old.
    IndexArray m_PlayersSavedNumber = MakeIndexArray({});
    int32_t m_GKGlovesNum = 0;
    int32_t m_ShoesNum = 0;
    int32_t m_WristNum = 0;
    int32_t m_ArmNum = 0;
    bool MuteMusic = false;
    bool m_PlayerCommented = false;
    bool m_GotDailyReward = false;
    bool m_NotFirstTimeInGame = false;
    IndexArray PowerCounts = MakeIndexArray({});  // stock per PowerTypes slot, 5 after LoadData
    std::vector<int32_t> PowerNums;               // powers chosen for the next match, -1 = empty
    int32_t m_RewardWheelCount = 1;
    int32_t m_RandomReward = 0;
    int32_t VideoCountSeen = 0;
    int32_t m_PowersVideoCountSeen = 0;
    int32_t m_DayNumInGame = 0;
    int32_t m_CurrentRewardVideoRequest = 0;
    int32_t CameraDistance = 4;
    int32_t CameraAngle = 4;
    int32_t Difficulty = 1;  // how well the computer plays: 0 easy, 1 normal, 2 hard
    int32_t Gems = 0;
    // The ball, stadium and floor the match options open on: the last used or bought.
    int32_t m_ChosenBall = 0;
    int32_t m_ChosenStadium = 0;
    int32_t m_ChosenFloor = 0;

    // Wired by the app.
    engine::KeyValueStore* m_Store = nullptr;
    engine::Platform* m_Platform = nullptr;
    engine::Log* m_Log = nullptr;

    // Writes every stored field and item flag, then flushes the store.
    void SaveData();
    // Reads every stored field and item flag; absent keys give the defaults,
    // values that would break the game later are brought back to sound ones.
    void LoadData();
    // Pays amount coins (a match, a video, a reward): the balance stops at
    // kMaxCoins rather than wrapping, with a log line when coins are lost so.
    void AddCoins(int64_t amount);
    // Takes price coins when the balance covers it; false, nothing taken, otherwise.
    bool SpendCoins(int32_t price);
    // The same for gems, kept within 0..kMaxCoins as coins are.
    void AddGems(int64_t amount);
    bool SpendGems(int32_t price);
    // The network is reachable by carrier data or by a local area network.
    bool CheckInternet() const;

private:
    // A balance kept sealed under key (docs/saved-progress.md, the coin check).
    void LoadSealed(const std::string& key, int32_t& value, std::optional<int32_t>& lastChecked);
    void RepairChoices();
    void RepairLoaded();
    void RepairSquad();
    void RepairDayNumber();
    std::string StoredValue(const std::string& key) const;
    void Note(const std::string& line) const;
    void AddTo(int32_t& balance, int64_t amount, const char* what);
    // An integer key; a row of another type gives def, with a log line.
    int32_t ReadInt(const std::string& key, int32_t def);
    // A value outside lo..hi is brought into it, with a log line naming the key.
    void Clamp(int32_t& value, const std::string& key, int32_t lo, int32_t hi);
    // A repair's log line, at most kMaxRepairLines a load (then a count of the rest).
    void Repair(const std::string& line);
    static constexpr int kMaxRepairLines = 20;
    int m_RepairLines = 0;
    // The last balance that passed the tamper check in this run.
    std::optional<int32_t> m_LastCheckedCoins;
    std::optional<int32_t> m_LastCheckedGems;
};

}  // namespace ScriptableObjects
