/*
 * Copies a competition's state to and from integer keys that begin with its title, so that a cup
 * survives a restart. SaveData writes the fields as they stand; LoadData rebuilds the round lists,
 * works out again which entries are the user's, and then has DiscardIfUnsound test what the
 * reached round depends on. Both must agree on key names and on the order of entries, since a
 * stored entry is known only by its position. Without a store they log a line and change nothing.
 */
#include "data/LeagueControl.h"

#include <algorithm>

#include "data/DataStorage.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace ScriptableObjects {

namespace {

struct RoundList {
    TeamList* list;
    const char* name;
};

}  // namespace

void LeagueControl::Note(const std::string& line) const {
    if (m_Log) m_Log->Write(std::string(m_LogName) + ": " + line);
}

void LeagueControl::SaveData() {
    if (!m_Store) {
        Note("no key-value store wired; " + m_LeagueTitle + " not saved");
        return;
    }
    engine::KeyValueStore& s = *m_Store;
    s.SetInt(Key("HaveSavedData"), m_HaveSavedData ? 1 : 0);
    s.SetInt(Key("Level"), m_Level);
    s.SetInt(Key("PlayerTeamID"), m_PlayerTeamID);
    s.SetInt(Key("PlayerTeamScore"), m_PlayerTeamScore);
    s.SetInt(Key("PlayerTeamInList"), m_PlayerTeamInList);
    s.SetInt(Key("Winner"), m_Winner);
    s.SetInt(Key("PlayerEliminated"), m_PlayerEliminated ? 1 : 0);
    for (size_t i = 0; i < m_Teams1.size(); ++i) {
        const std::string n = std::to_string(i);
        s.SetInt(Key("Teams1-" + n), m_Teams1[i].m_TeamNum);
        s.SetInt(Key("Scores-" + n), m_Teams1[i].m_Score);
        s.SetInt(Key("Wins-" + n), m_Teams1[i].m_Wins);
        s.SetInt(Key("Goals-" + n), m_Teams1[i].m_Goals);
    }
    if (!m_TableOnly) {
        for (RoundList r : {RoundList{&m_Teams2, "Teams2-"}, RoundList{&m_Teams3, "Teams3-"},
                            RoundList{&m_Teams4, "Teams4-"}, RoundList{&m_Teams5, "Teams5-"}}) {
            // A round not built yet is skipped, and nothing is erased: keys an earlier cup left
            // for it stay in the store, so LoadData may read old entries for rounds beyond
            // m_Level.
            if (!*r.list || (*r.list)->empty()) continue;
            for (size_t i = 0; i < (*r.list)->size(); ++i)
                s.SetInt(Key(r.name + std::to_string(i)), (**r.list)[i].m_TeamNum);
        }
    }
    s.Flush();
}

void LeagueControl::LoadData() {
    if (!m_Store) {
        Note("no key-value store wired; " + m_LeagueTitle + " not loaded");
        return;
    }
    const engine::KeyValueStore& s = *m_Store;
    m_HaveSavedData = s.GetInt(Key("HaveSavedData"), 0) == 1;
    m_Level = s.GetInt(Key("Level"), 0);
    m_PlayerTeamID = s.GetInt(Key("PlayerTeamID"), 0);
    m_Winner = s.GetInt(Key("Winner"), 0);
    m_PlayerTeamScore = s.GetInt(Key("PlayerTeamScore"), 0);
    m_PlayerTeamInList = s.GetInt(Key("PlayerTeamInList"), 0);
    // Kept so that a restart after a lost match does not offer it again.
    m_PlayerEliminated = s.GetInt(Key("PlayerEliminated"), 0) == 1;

    // Sized by m_InitTeamCount, not by a stored count, so it has to match the number of entries
    // SaveData wrote: with 6 set and 8 saved, the last two would be left out.
    m_Teams1.assign(static_cast<size_t>(std::max(m_InitTeamCount, 0)), LeagueTeamData{});
    for (size_t i = 0; i < m_Teams1.size(); ++i) {
        const std::string n = std::to_string(i);
        LeagueTeamData& t = m_Teams1[i];
        t.m_TeamNum = s.GetInt(Key("Teams1-" + n), 0);
        t.m_Score = s.GetInt(Key("Scores-" + n), 0);
        t.m_Wins = s.GetInt(Key("Wins-" + n), 0);
        t.m_Goals = s.GetInt(Key("Goals-" + n), 0);
        // The user flag has no key of its own; comparing kits restores it.
        t.m_PlayerTeam = t.m_TeamNum == m_PlayerTeamID;
    }
    if (!m_TableOnly) {
        auto readRound = [&](TeamList& list, const char* name, size_t count, int32_t userLevel) {
            list.emplace(count);
            for (size_t i = 0; i < count; ++i) {
                LeagueTeamData& t = (*list)[i];
                t.m_TeamNum = s.GetInt(Key(name + std::to_string(i)), 0);
                // Only the round in play gets the flag. An absent key reads as kit 0, so a user
                // with kit 0 would otherwise be found in rounds that were never played.
                if (m_Level == userLevel && t.m_TeamNum == m_PlayerTeamID) t.m_PlayerTeam = true;
            }
        };
        readRound(m_Teams2, "Teams2-", 4, 1);
        readRound(m_Teams3, "Teams3-", 2, 2);
        m_Teams4.emplace(1);
    }
    if (m_HaveSavedData) DiscardIfUnsound();
}

void LeagueControl::DiscardIfUnsound() {
    const Contents* contents = m_DataStorage ? m_DataStorage->m_Contents : nullptr;
    // -1 means no catalogue and switches the kit checks off; with 8 kits, 0..7 pass and 8 fails.
    const int32_t kits = contents ? static_cast<int32_t>(contents->m_Kits.size()) : -1;
    auto badKit = [kits](int32_t k) { return kits >= 0 && (k < 0 || k >= kits); };
    std::string problem;
    auto check = [&](bool bad, const std::string& key, int32_t value, const char* why) {
        if (bad && problem.empty()) problem = "stored \"" + key + "\" = " + std::to_string(value) + " " + why;
    };
    auto checkRound = [&](const std::vector<LeagueTeamData>& list, const char* name, bool userHere) {
        bool userFound = false;
        for (size_t i = 0; i < list.size(); ++i) {
            check(badKit(list[i].m_TeamNum), Key(name + std::to_string(i)), list[i].m_TeamNum,
                  "names no kit");
            userFound = userFound || list[i].m_PlayerTeam;
        }
        if (userHere && !userFound && problem.empty())
            problem = "stored round \"" + Key(name) + "\" + 0.." + std::to_string(list.size() - 1) +
                      " holds no entry of the user's kit " + std::to_string(m_PlayerTeamID);
    };
    check(m_Level < 0 || m_Level > 3, Key("Level"), m_Level, "is outside 0..3");
    check(badKit(m_PlayerTeamID), Key("PlayerTeamID"), m_PlayerTeamID, "names no kit");
    checkRound(m_Teams1, "Teams1-", m_Level == 0);
    // Rounds above the level reached are left out, since their keys may be absent or from an
    // earlier cup. At level 3 no round is in play, so only the kits are checked.
    if (!m_TableOnly && m_Level >= 1 && m_Teams2) checkRound(*m_Teams2, "Teams2-", m_Level == 1);
    if (!m_TableOnly && m_Level >= 2 && m_Teams3) checkRound(*m_Teams3, "Teams3-", m_Level == 2);
    if (problem.empty()) return;
    Note(problem + "; the " + m_LeagueTitle +
         " in progress cannot go on and is closed (a new one can be started)");
    // Only the flag in memory changes; the store keeps its value until the next SaveData.
    m_HaveSavedData = false;
}

}  // namespace ScriptableObjects
