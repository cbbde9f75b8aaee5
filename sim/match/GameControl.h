#pragma once
// Runs one match: states, clock, half time, the end, goals, kick-offs, giving
// and releasing the ball, statistics, pause and slow motion.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "match/GameStates.h"

namespace ScriptableObjects {
class Contents;
class DataStorage;
class GameplayData;
class LeagueCollection;
}  // namespace ScriptableObjects

namespace Gameplay {

class Goal;
class Player;
class TeamControl;

class GameControl : public engine::Behaviour {
public:
    static engine::Ref<GameControl> m_Main;

    GameStates GameState = GameStates::MatchIntro;
    std::string TeamPrefab1 = "Team";
    Goal* Goal1 = nullptr;
    Goal* Goal2 = nullptr;
    std::string LandPointPrefab = "LandPoint";
    engine::Transform* LandPoint = nullptr;
    float MatchTime = 0;
    float MatchLimitTime = 0;
    int MaxScore = 0;
    // The sides, raw: they belong to the match scene, as this does (see TeamControl).
    TeamControl* Team1 = nullptr;
    TeamControl* Team2 = nullptr;
    TeamControl* OwnerTeam = nullptr;
    TeamControl* PlayerTeam = nullptr;
    int StarterTeam = 1;
    bool SecondHalf = false;
    bool StartSecondHalf = false;
    float StateStartTime = 0;
    engine::Vector3 FreeKickPosition;
    std::array<float, 2> m_Stat_TeamPossession{};
    std::array<int, 2> m_Stat_OutCount{}, m_Stat_CornerCount{};
    std::array<int, 2> m_Stat_ShotCount{}, m_Stat_TackleCount{}, m_Stat_PassCount{};
    std::array<int, 2> m_Stat_FoulCount{};
    bool Pause = false;
    float SlowMoTime = 0;
    bool SlowMoActive = false;
    ScriptableObjects::Contents* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::LeagueCollection* m_Leagues = nullptr;
    ScriptableObjects::GameplayData* m_GameplayData = nullptr;
    bool m_IsAndroid = false;  // the platform query, wired by the scene
    // The computer plays side 1 too (demo and soak runs); side 1 reads it before its first frame.
    bool m_Autopilot = false;

    void Awake() override { m_Main = this; }
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void StartState(GameStates state);
    void EndMatchIntro();
    void UpdatePossessions();
    void HandleEnd();
    void HandleFoul();
    void ContinueHalfTime() { StartSecondHalf = true; }
    void ResetBall(engine::Vector3 pos);
    void ReleaseBall();
    void GiveBallToPlayer(Player* player);
    void SetupMatchStart();
    void SetupFoulFreeKick();
    void PauseGame();
    void ResumeGame();
    void StartSlowMo(float time);
    void RestartLevel();
    void LoadLevelDelayed();
    bool IsBallInsideTheField() const;

    engine::Routine Co_MatchStartSequence();
    engine::Routine Co_HandleHalfTime();
    engine::Routine Co_HandleGoal(int teamNum);
    engine::Routine Co_HandleEnd();
    engine::Routine Co_HandleFoul();

    // Index of a side in the statistics arrays: 0 for Team1, 1 otherwise.
    int SideIndex(const TeamControl* team) const { return team == Team1 ? 0 : 1; }

private:
    // The scene's screens and sounds, through its presenter when it has one.
    engine::GameObject* ShowScreen(const std::string& name);
    void RemoveScreen(const std::string& name);
    void PlaySound(const std::string& name);
    void ApplyEndRule();
    void UpdateJoystickVisibility();
    void ForEachFootballer(bool allPlaces, const std::function<void(Player*)>& fn);
    // Pushes apart footballers that stand inside each other (in play).
    void SeparateFootballers();
    // Its storage, kept from frame to frame.
    std::vector<Player*> separating_;
    std::vector<engine::Vector3> separatingAt_;
    std::vector<char> separatingSlides_;
    void ResetCollider();
    // Every brain's pending plan, kick and job and every footballer's command
    // are dropped, so that each half starts from its own kick-off.
    void CancelPendingKicks();
};

}  // namespace Gameplay
