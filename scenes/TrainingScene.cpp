#include "scenes/TrainingScene.h"

#include "data/GameplayData.h"
#include "match/GameControl.h"
#include "scenes/StadiumLayouts.h"
#include "scenes/StadiumScene.h"

namespace toop {

namespace {

bool IsSquad(const ScriptableObjects::IndexArray& squad, size_t players) {
    if (!squad || squad->size() != 4) return false;
    for (int32_t i : *squad)
        if (i < 0 || i >= static_cast<int32_t>(players)) return false;
    return true;
}

}  // namespace

void SetUpTrainingMatch(GameAssets& a) {
    auto& setup = a.gameplay;
    const auto& c = a.contents;
    const int32_t kits = static_cast<int32_t>(c.m_Kits.size());
    // Saved progress keeps the user's club within the catalogue; the guard is
    // for a catalogue with a single club, where both sides wear it.
    const int32_t user = a.storage.m_PlayerSavedTeam >= 0 && a.storage.m_PlayerSavedTeam < kits
                             ? a.storage.m_PlayerSavedTeam
                             : 0;
    const int32_t opponent = kits > 1 ? (user + 1) % kits : user;
    setup.m_MatchMode = ScriptableObjects::MatchModes::Training;
    setup.m_MatchTeams = ScriptableObjects::MakeIndexArray({user, opponent});
    // A copy: the squad screen may change the saved squad while this record
    // lives on, and a training match should leave nothing shared behind.
    setup.m_TeamPlayers_1 = IsSquad(a.storage.m_PlayersSavedNumber, c.m_Players.size())
                                ? ScriptableObjects::MakeIndexArray(*a.storage.m_PlayersSavedNumber)
                                : ScriptableObjects::DefaultFootballers(c, user);
    setup.m_TeamPlayers_2 = ScriptableObjects::DefaultFootballers(c, opponent);
    setup.MatchMaxTime = kTrainingMinutes;
    setup.MatchMaxScore = 0;
    // The ball and floor the user chose last stay (the record only holds
    // owned ones); a value outside the catalogue falls back to the first.
    if (setup.m_BallNum < 0 || setup.m_BallNum >= static_cast<int32_t>(c.m_Balls.size())) setup.m_BallNum = 0;
    if (setup.m_FloorNum < 0 || setup.m_FloorNum >= static_cast<int32_t>(c.m_Floors.size()))
        setup.m_FloorNum = 0;
}

void BuildTrainingScene(engine::World& w, GameAssets& a) {
    EnsureProgressLoaded(a);  // the saved squad, also when the run starts here
    SetUpTrainingMatch(a);
    BuildStadiumScene(w, a, StadiumLayouts().front());
    // No competition's rules: a won cup waiting for its prize must not make
    // a drawn practice match play on.
    if (auto* gc = w.FindObjectOfType<Gameplay::GameControl>()) gc->m_Leagues = nullptr;
}

}  // namespace toop
