#pragma once
// One side of a match: its four footballers, score and direction of attack,
// which footballer follows the side's controller, and which two outfield
// footballers are nearest to where the ball comes down. The match controller
// calls its line-ups for the intro, kick-offs, half time and free kicks.
#include <array>
#include <vector>

#include "data/Contents.h"
#include "engine/core/Behaviour.h"
#include "teams/ControlTypes.h"
#include "teams/Jobs.h"

namespace Gameplay {

class InputControl;
class Player;

class TeamControl : public engine::Behaviour {
public:
    ControlTypes ControlType = ControlTypes::None;
    ControlInputTypes InputType = ControlInputTypes::None;
    engine::Ref<InputControl> inputControl;  // taken before the first frame
    int PlayerCount = 0;
    // Sides and footballers point at each other raw (Players, m_TargetPlayer,
    // OtherTeam, ClosestPlayersToBall, the match's sides): they belong to the
    // match scene and are destroyed only with it, never mid-scene.
    std::vector<Player*> Players;  // by place; place 0 is the goalkeeper
    int InControlPlayer = 0;
    engine::Ref<Player> LastBallPlayer;
    Player* m_TargetPlayer = nullptr;
    int Score = 0;
    bool Attack = false;
    engine::Vector3 AttackDirection{1, 0, 0};
    TeamControl* OtherTeam = nullptr;
    engine::Vector3 GoalCenter;                   // of the goal this side defends
    ScriptableObjects::Kit* m_KitData = nullptr;  // data assets, kept for the run
    std::vector<ScriptableObjects::Player*> m_PlayerData;
    std::array<Player*, 2> ClosestPlayersToBall{};
    // Width over height of the match view, for PlayerInsideView.
    float m_ViewAspect = 16.0f / 9.0f;
    // When the user's control last moved to another footballer.
    int m_LastControlled = -1;
    float m_ControlMovedAt = -100;
    bool m_MarkersTinted = false;  // side 2's person's markers have their own colour

    void Start() override;
    void Update() override;

    void SetupPlayers(bool MatchStart, int dir);
    void SetupPlayersLine();
    void SetupForMatchStart(bool starter);
    void SetupForFreeKick(bool starter);
    void SetPlayerForKick(engine::Vector3 offset, Player* player, Jobs job);
    void SetControlForPlayer(Player* p);
    void SetControlForClosestPlayer();
    void HumanControl();
    void TintSecondPersonMarkers();
    void SetGoalCelebrate();
    void SetPlayersSad();
    void ResetPlayerStates();
    void SetupRunInside();
    bool OwnPlayer(const Player* player) const;
    bool PlayerInsideView(const Player* p) const;

    // The footballer at a place, or nullptr.
    Player* PlayerAt(int place) const;
    // The two outfield footballers nearest the ball's landing point.
    void UpdateClosestPlayersToBall();
    // Place of the free-kick taker: the kick-off taker.
    static constexpr int kKickTakerPlace = 3;
    static constexpr int kKickReceiverPlace = 2;
};

}  // namespace Gameplay
