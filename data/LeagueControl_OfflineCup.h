#pragma once
// The offline cup: an 8-team knock-out against the computer (quarter-finals,
// semi-finals, final). The user plays one match per round; the other pairings
// are decided by coin flips when the user's side goes through.
#include "data/LeagueControl.h"
#include "engine/core/Random.h"

namespace ScriptableObjects {

class LeagueControl_OfflineCup : public LeagueControl {
public:
    static constexpr int32_t kTeamCount = 8;

    // The cup asset as authored: eight first-round entries, all rounds stored.
    LeagueControl_OfflineCup() {
        m_InitTeamCount = kTeamCount;
        m_TableOnly = false;
        m_LogName = "LeagueControl_OfflineCup";
    }

    engine::Random* m_Random = nullptr;  // the shuffle and the coin flips; wired by the app

    void CreateLeague() override;
    void CalculateNextMatch() override;
    void CalculateNextLevel() override;
    void HandleMatchEnd(std::array<int32_t, 2> scores) override;

private:
    engine::Random& Rng();
    // The next round: the winner of each pair of from, the user's side
    // always going through, every other pair decided by a coin flip.
    // (from may be null: the list does not exist.)
    TeamList Advance(const std::vector<LeagueTeamData>* from, size_t pairs, const char* fromName);
    // m_TeamData1/2 = the user's entry of list and its pair partner.
    void PickUserPair(const std::vector<LeagueTeamData>* list, const char* name);

    engine::Random m_UnwiredRandom{1};  // only used when m_Random was not wired
    bool m_WarnedUnwired = false;
};

}  // namespace ScriptableObjects
