#pragma once
// A competition kept in the key-value store under keys prefixed with its
// title. The offline cup (LeagueControl_OfflineCup) fills in the rounds.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/LeagueTeamData.h"

namespace engine {
class KeyValueStore;
class Log;
}  // namespace engine

namespace ScriptableObjects {

class DataStorage;
class GameplayData;

// A round list that may not exist at all: "none" and "empty" are different
// states, and only an existing, non-empty list is written to the store.
using TeamList = std::optional<std::vector<LeagueTeamData>>;

class LeagueControl {
public:
    std::string m_LeagueTitle = "OfflineCup";  // prefix of the store keys
    bool m_HaveSavedData = false;              // a competition is in progress
    bool m_TableOnly = false;                  // only the first round is stored
    int32_t m_InitTeamCount = 6;               // first-round entries read back by LoadData
    int32_t m_Level = 0;                       // round reached: 0 quarter-finals .. 3 won
    int32_t m_Winner = 0;
    int32_t m_PlayerTeamID = 0;      // the user's kit index
    int32_t m_PlayerTeamInList = 0;  // position of the user's entry in the round list built last
    int32_t m_PlayerTeamScore = 0;
    LeagueTeamData m_TeamData1;            // the user's entry for the next match
    LeagueTeamData m_TeamData2;            // the next opponent
    std::vector<LeagueTeamData> m_Teams1;  // first round, in bracket order
    TeamList m_Teams2;                     // element k: the winner of first-round pair k
    TeamList m_Teams3;                     // element k: the winner of second-round pair k
    TeamList m_Teams4;
    TeamList m_Teams5;
    bool m_PlayerEliminated = false;  // the user's side lost its last match (not stored)
    DataStorage* m_DataStorage = nullptr;
    GameplayData* m_GameplayData = nullptr;

    // Wired by the app.
    engine::KeyValueStore* m_Store = nullptr;
    engine::Log* m_Log = nullptr;

    // Writes the store keys and flushes the store.
    virtual void SaveData();
    virtual void CreateLeague() {}
    virtual void CalculateNextMatch() {}
    virtual void CalculateNextLevel() {}
    // scores: goals of side 1 (the user's) and of side 2.
    virtual void HandleMatchEnd(std::array<int32_t, 2> scores) {}
    virtual void SortTeams() {}
    virtual ~LeagueControl() = default;  // declared last: the operations above keep their slot order

    // Reads the store keys back; absent keys give 0.
    void LoadData();

protected:
    std::string Key(const std::string& name) const { return m_LeagueTitle + "_" + name; }
    void Note(const std::string& line) const;  // a log line prefixed with m_LogName
    const char* m_LogName = "LeagueControl";
    // Drops a loaded competition that would break the screens (a kit index
    // outside the catalogue, a level out of range, the user missing from the
    // round in play), with a log line naming the key.
    void DiscardIfUnsound();
};

}  // namespace ScriptableObjects
