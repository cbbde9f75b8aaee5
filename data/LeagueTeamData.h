#pragma once
// One entry of a cup round: a value record, copied whole when a team goes through.
#include <cstdint>

namespace ScriptableObjects {

struct LeagueTeamData {
    int32_t m_TeamNum = 0;  // kit index in Contents::m_Kits
    // Stored and restored with the first round; the cup leaves them at 0.
    int32_t m_Score = 0;
    int32_t m_Wins = 0;
    int32_t m_Goals = 0;
    bool m_PlayerTeam = false;  // this entry is the user's side

    bool operator==(const LeagueTeamData&) const = default;
};

}  // namespace ScriptableObjects
