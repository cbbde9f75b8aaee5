#pragma once
// A footballer on the pitch. Its controller (the user's or the computer's)
// writes commands, a wished direction and the kick fields; the footballer's
// frame turns them into ball possession, tackles, timed actions, kicks and
// movement.
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "footballers/PlayerStates.h"
#include "footballers/PlayerTypes.h"
#include "teams/ControlTypes.h"

namespace engine {
class Animator;
class TextMesh;
}  // namespace engine
namespace ScriptableObjects {
class Contents;
class DataStorage;
class Player;
}  // namespace ScriptableObjects

namespace Gameplay {

class AIPlayerControl;
class Ball;
class GameControl;
class InputControl;
class PlayerController;
class PlayerDirectionArrow;
class PlayerMovement;
class PlayerPhysics;
class TeamControl;

// Other scene objects (the side, team-mates, the markers, the input) are held
// by weak handles. Raw pointers below point into this footballer's own object
// and its children, which live and die with it, or at data assets that
// outlive every scene.
class Player : public engine::Behaviour {
public:
    // Outfield footballers stay this far inside the touch and goal lines.
    static constexpr float kPitchClampMargin = 1.0f;
    // A ball on the ground this close to a footballer (horizontally) is in reach of its feet.
    static constexpr float kBallReach = 1.5f;

    bool OwnBall = false;
    bool m_BallInHand = false;  // goalkeepers: the ball is held in the hands
    std::array<bool, kCommandCount> Commandes{};
    bool Command_DelayedShot = false;  // counts as Shoot until 1 s after its time
    float Command_DelayedShotTime = 0;
    bool Command_DelayedPass = false;
    float Command_DelayedPassTime = 0;
    engine::Vector3 MoveDirection;  // wished direction of this frame
    engine::Vector3 LookTarget;     // horizontal direction of the last kick
    engine::Vector3 AimDirection;   // aim during a set piece
    engine::Vector3 ShotDirection, ShotTarget;
    float ShotPower = 0;
    float ShotChargePower = 0;  // 0 to 1
    bool InCrossPosition = false;
    bool CanTackle = true;
    bool m_RotationLocked = false, m_MovementLocked = false;
    ShotTypes ShotType = ShotTypes::None;
    float SprintPower = 1;
    // Set by the match's powers: below 1 the footballer runs slower; at 0 it
    // stands still and does nothing (its controller is not asked).
    float m_SpeedFactor = 1;
    engine::Transform* BallBone = nullptr;  // where an owned ball sits (a bone of its own model)
    engine::ClipPtr m_Sound_Fall;
    engine::Ref<engine::GameObject> PlayerIndicator;  // the markers are scene objects of their own
    engine::Ref<engine::GameObject> TargetPlayerIndicator;
    engine::Ref<PlayerDirectionArrow> PlayerIndicatorArrow;
    ScriptableObjects::Player* PlayerData = nullptr;  // the catalogue's record (a data asset)
    PlayerRoles PlayerRole = PlayerRoles::Attacker;
    // The side that made this footballer. Raw on purpose: sides and footballers
    // belong to the match scene and are destroyed only with it, never mid-scene,
    // and the brains ask for the side in every query.
    TeamControl* PlayerTeam = nullptr;
    ControlTypes ControlType = ControlTypes::AI;
    float LoseBallTime = 0;    // last time the footballer owned the ball
    float CatchBallDelay = 2;  // after LoseBallTime: no pick-up, no tackle
    PlayerStates PlayerState = PlayerStates::FreeWalk;
    AIPlayerControl* AIControl = nullptr;  // its own brain component
    engine::Ref<InputControl> inputControl;
    PlayerController* m_PlayerControl = nullptr;  // its own component
    engine::Animator* m_Animator = nullptr;       // the model's
    float StateStartTime = 0;
    engine::Ref<Player> TargetPlayer;  // the team-mate a pass or cross goes to
    engine::Vector3 AttackPosition, DefendPosition;
    bool m_FaceBall = false;  // the brain keeps the footballer facing the ball
    bool m_Action_FlipShot = false;
    bool m_Stopping = false, m_StopCut = false;  // Co_Stop runs; a key of the user's ended it
    std::string PlayerFarsiName;
    int PlayerNumber = 0, PlayerID = 0;        // place in the side, 0 = goalkeeper
    PlayerPhysics* m_PlayerPhysics = nullptr;  // its own components
    PlayerMovement* m_PlayerMovement = nullptr;
    ScriptableObjects::Contents* m_Contents = nullptr;  // data assets
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    engine::TextMesh* m_TextMesh = nullptr;  // debug label

    // --- lifecycle ---
    // Adds the footballer's brain at start; the goalkeeper adds its own kind.
    virtual AIPlayerControl* AddBrain();
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // --- states and actions ---
    void StartState(PlayerStates state);
    void UpdateController();
    virtual void UpdateStates();
    void Fall();
    void ResetPlayersJob();
    void ResetAnimations();
    bool StateWaitedFor(float t) const;
    void ResetCommands();
    // A frame of standing still: no commands, no wish, no steering.
    void HoldStill();
    bool Command(PlayerCommandes c) const { return Commandes[static_cast<int>(c)]; }
    void SetCommand(PlayerCommandes c, bool on = true) { Commandes[static_cast<int>(c)] = on; }
    bool PassWanted() const { return Command(PlayerCommandes::Pass) || Command_DelayedPass; }
    bool ShootWanted() const { return Command(PlayerCommandes::Shoot) || Command_DelayedShot; }

    engine::Routine Co_Stop();
    engine::Routine Co_Shot();
    engine::Routine Co_Pass();
    engine::Routine Co_Cross();
    engine::Routine Co_Header();
    engine::Routine Co_FlipShot();
    engine::Routine Co_Tackle();
    engine::Routine Co_Fall();

    // --- body ---
    void RotateTowardDirection(engine::Vector3 dir);
    void RotateTowardPosition(engine::Vector3 pos);
    bool RotateTowardPosition(engine::Vector3 pos, float MinAngle);
    void LookAtTarget(engine::Vector3 pos);
    void LockMovementAndRotation();
    void UnlockMovementAndRotation();
    void ClampPosition();
    float HDistanceToPosition(engine::Vector3 pos) const;
    // Tackle, Falling, Fall and GetUp: the footballer does not turn.
    bool InRotationBlockingState() const;

    // --- kicking ---
    void KickBall();
    int BallToPlayerPosition() const;
    // The user's aim along the attacked goal line (ShotTarget, ShotDirection).
    void UpdateAim();

    // --- perception ---
    void FindTargetPlayer();
    Player* ClosestPlayer();
    Player* FindPlayerToPass() const;
    Player* IsOpponentInFront() const;
    Player* IsOpponentInPath() const;
    bool BallMovesTowardsMe() const;
    engine::Vector3 ClosestPointToBallPath() const;
    engine::Vector3 BallOnGoalPlanePosition() const;

    // --- markers ---
    void UpdateMarkersVisibility();
    void PlaceMarkers();

    // Velocity of the body's movement (the ball swings and rolls with it).
    virtual engine::Vector3 PhysicsVelocity() const;
    engine::Vector3 BallBonePosition() const;
    // Index of this footballer's side in the match statistics: 0 for side 1.
    int SideIndex() const;

protected:
    void HoldingBall();
    void NotHoldingBall();
    // The tackle of a footballer without the ball during play: one that
    // reaches the ball (1 from the ball bone) floors its owner of the other
    // side and knocks the ball loose, one that misses sends the brain to wait
    // for the ball; a footballer walking freely starts one when told, once it
    // may take the ball again. `byKeeper`: the keeper's, which counts its own
    // tackle state too and floors any owner, keepers included; an outfield
    // tackle leaves a keeper with the ball standing.
    void ResolveTackle(GameControl& gc, Ball& ball, bool byKeeper);
    void TakeBall();
    void MovementStep();
    void UpdateDebugLabel();
    void PlayAnimation(const std::string& state);
    void FireTrigger(const std::string& trigger);
};

}  // namespace Gameplay
