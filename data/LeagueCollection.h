#pragma once
// The competitions of the game.
namespace ScriptableObjects {

class LeagueControl;
class LeagueControl_OfflineCup;

class LeagueCollection {
public:
    // The competition whose m_Level the match controller consults at the end
    // of a match (authored; the app points it at the offline cup).
    LeagueControl* m_Current = nullptr;
    LeagueControl_OfflineCup* m_League_OfflineCup = nullptr;
};

}  // namespace ScriptableObjects
