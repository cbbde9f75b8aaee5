/*
 * Runs the cup from the draw to the final. CreateLeague shuffles eight entries into m_Teams1,
 * CalculateNextMatch picks the user's pair for the round in m_Level, and HandleMatchEnd raises the
 * level, has the next list built through Advance, and saves. Entries 2k and 2k+1 of a list meet,
 * and their winner becomes entry k of the next. m_PlayerTeamID must be set before CreateLeague,
 * and CalculateNextMatch has to run again after each round to set the new opponent.
 */
#include "data/LeagueControl_OfflineCup.h"

#include <algorithm>
#include <utility>

#include "data/DataStorage.h"
#include "data/GameplayData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"

namespace ScriptableObjects {

engine::Random& LeagueControl_OfflineCup::Rng() {
    if (m_Random) return *m_Random;
    // A programmer error (the app wires it); a fixed seed keeps the cup playable.
    if (!m_WarnedUnwired) Note("no random source wired; the cup draws from a fixed seed");
    m_WarnedUnwired = true;
    return m_UnwiredRandom;
}

void LeagueControl_OfflineCup::CreateLeague() {
    m_Level = 0;
    m_Winner = 0;
    m_PlayerEliminated = false;
    m_PlayerTeamScore = 0;
    m_HaveSavedData = true;

    m_Teams1.assign(kTeamCount, LeagueTeamData{});
    int32_t kit = 0;
    for (LeagueTeamData& entry : m_Teams1) {
        // Kits are handed out in order with the user's left out, so none appears twice. For user
        // kit 2 the entries are 0, 1, 3..8, and 2, 1, 3..8 once the first place is overwritten.
        if (kit == m_PlayerTeamID) ++kit;
        entry.m_TeamNum = kit++;
    }
    // The user's kit takes the first place; the kit that stood there drops out.
    m_Teams1[0].m_PlayerTeam = true;
    m_Teams1[0].m_TeamNum = m_PlayerTeamID;

    // Whole entries are swapped, so the user flag moves with its kit. Range must leave out its
    // upper bound: index 8 is past the end.
    for (int j = 0; j < kTeamCount; ++j) std::swap(m_Teams1[j], m_Teams1[Rng().Range(0, kTeamCount)]);

    m_Teams2.reset();
    m_Teams3.reset();
    m_Teams4.reset();
    m_Teams5.reset();

    const Contents* contents = m_DataStorage ? m_DataStorage->m_Contents : nullptr;
    // kit is one past the last one handed out, but the user's own may be higher: with user kit 12,
    // 0..7 are handed out and 12 is the one to test.
    const int32_t highest = std::max(kit - 1, m_PlayerTeamID);
    if (contents && highest >= static_cast<int32_t>(contents->m_Kits.size()))
        Note("the cup needs kit " + std::to_string(highest) + " but the catalogue has " +
             std::to_string(contents->m_Kits.size()) + " kits");
}

void LeagueControl_OfflineCup::PickUserPair(const std::vector<LeagueTeamData>* list, const char* name) {
    if (list) {
        for (size_t p = 0; p < list->size(); ++p) {
            if (!(*list)[p].m_PlayerTeam) continue;
            // An even place meets the next one, an odd place the one before: 4 meets 5, and 5
            // meets 4. The last place of an odd-sized list has no partner.
            size_t partner = p % 2 == 0 ? p + 1 : p - 1;
            if (partner >= list->size()) break;
            m_TeamData1 = (*list)[p];
            m_TeamData2 = (*list)[partner];
            return;
        }
    }
    Note(std::string("round list ") + name + " holds no pair with the user's side; next match not set");
}

void LeagueControl_OfflineCup::CalculateNextMatch() {
    switch (m_Level) {
        case 0:
            PickUserPair(&m_Teams1, "Teams1");
            break;
        case 1:
            PickUserPair(m_Teams2 ? &*m_Teams2 : nullptr, "Teams2");
            break;
        case 2:
            if (!m_Teams3 || m_Teams3->size() < 2) {
                Note("round list Teams3 has no two finalists; next match not set");
                break;
            }
            if ((*m_Teams3)[0].m_PlayerTeam) {
                m_TeamData1 = (*m_Teams3)[0];
                m_TeamData2 = (*m_Teams3)[1];
            } else {
                m_TeamData1 = (*m_Teams3)[1];
                m_TeamData2 = (*m_Teams3)[0];
            }
            break;
        default:
            break;  // 3: the cup is won, there is no next match
    }
}

TeamList LeagueControl_OfflineCup::Advance(const std::vector<LeagueTeamData>* from, size_t pairs,
                                           const char* fromName) {
    if (!from || from->size() < 2 * pairs) {
        Note(std::string("round list ") + fromName + " is too short to build the next round");
        return std::nullopt;
    }
    TeamList next(std::in_place, pairs);
    for (size_t k = 0; k < pairs; ++k) {
        const LeagueTeamData& a = (*from)[2 * k];
        const LeagueTeamData& b = (*from)[2 * k + 1];
        // The user's pair takes no coin flip, so building the semi-finals draws three times and
        // the final once.
        if (a.m_PlayerTeam || b.m_PlayerTeam) {
            (*next)[k] = a.m_PlayerTeam ? a : b;
            m_PlayerTeamInList = static_cast<int32_t>(k);
        } else {
            (*next)[k] = Rng().Range(0, 2) == 1 ? b : a;
        }
    }
    return next;
}

// Expects m_Level to be raised already: level 1 builds the four semi-finalists, level 2 the two
// finalists. At 3 there is no list to build.
void LeagueControl_OfflineCup::CalculateNextLevel() {
    if (m_Level == 1)
        m_Teams2 = Advance(&m_Teams1, 4, "Teams1");
    else if (m_Level == 2)
        m_Teams3 = Advance(m_Teams2 ? &*m_Teams2 : nullptr, 2, "Teams2");
}

void LeagueControl_OfflineCup::HandleMatchEnd(std::array<int32_t, 2> scores) {
    engine::KeyValueStore::Transaction commit(m_Store);  // the cup and the progress together
    m_PlayerEliminated = false;
    if (scores[0] < scores[1]) {
        // The level and the round lists stay as they were at the lost match.
        m_PlayerEliminated = true;
        if (m_GameplayData) m_GameplayData->m_PlayerOfflineCupMatch = true;
    } else {
        // A draw sends the user's side through.
        ++m_Level;
        CalculateNextLevel();
    }
    SaveData();
    if (m_DataStorage) m_DataStorage->SaveData();
}

}  // namespace ScriptableObjects
