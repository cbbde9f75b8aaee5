#pragma once
// The computer's brain of one outfield footballer: a job system. At any moment
// the brain has one job, chosen by a small decision table once the previous
// job has ended; each job steers the footballer every frame through its
// movement target, its facing and its commands. Attacking with the ball is
// one of three scripted plans (run, pass, shot) that end in a kick routine;
// restarts and goal celebrations are further routines. The goalkeeper's brain
// (AIGKController) replaces the job choice and the steering.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "teams/Jobs.h"

namespace Gameplay {

class Ball;
class GameControl;
class Player;
class TeamControl;

class AIPlayerControl : public engine::Behaviour {
public:
    // The footballer this brain drives: a component of the same object, gone with it.
    Player* Owner = nullptr;
    Jobs Job = Jobs::None;
    float JobStartTime = 0;
    float JobDelay = 0;       // its meaning depends on the job
    int m_AttackPlanNum = 0;  // 0 run, 1 pass, 2 shot
    bool m_KeepSprinting = false;
    Player* m_Player = nullptr;  // same as Owner

    // The brain's frame, run by its footballer while the computer drives it:
    // the sprint a plan asked for, then the job choice, then the job's
    // steering. Nothing while the brain is switched off (SetEnabled(false)).
    virtual void UpdateController();
    virtual void SelectJobs();
    virtual void UpdateJobs();

    // Sets the current job; Idle, WaitForPass and WaitForBall also stop the steering.
    virtual void StartJob(Jobs job, float delay);
    // Ends every plan and kick routine and the job: at half time nothing the
    // brain meant to do in the first half may act in the second.
    void CancelJobs();
    bool JobEndTime() const;
    bool JobWaitedFor(float t) const;

    // Chooses and starts an attack plan for the ball carrier.
    void SetAttackPlan();
    engine::Routine Co_Attack_1();       // run plan
    engine::Routine Co_Attack_Pass_1();  // pass plan
    engine::Routine Co_Attack_Shot_1();  // shot plan

    // Kick routines: a marker job, a wait, then the kick command.
    engine::Routine Co_Pass();
    engine::Routine Co_Cross();
    engine::Routine Co_Shot();
    // The computer's kick-off and free kick.
    engine::Routine Co_StartMatch();
    engine::Routine Co_FreeKick();

    // Goal celebrations of the scorer and of its team-mates.
    virtual void StartCelebrateMain();
    virtual void StartCelebrateOthers(engine::Transform* scorer);
    engine::Routine Co_CelebrateMain();
    engine::Routine Co_CelebrateOthers(engine::Vector3 scorerPosition);

    // Distance from the attacked goal line within which the carrier shoots.
    static constexpr float kShotRange = 25;

protected:
    Player* Self() const { return Owner ? Owner : m_Player; }
    // Turns the footballer towards a point (not while tackling or falling).
    void Face(engine::Vector3 point) const;
    void SteerTo(engine::Vector3 target, float radius) const;
    // The steering has reached the target given last (not a range left over from before).
    bool Arrived() const;
    // The steering reports the footballer within its radius (the jobs' "in range").
    bool InRange() const;
    // A restart ends with the brain's kick: the match plays on (from a kick state only).
    void SetMatchPlay() const;
    // Back to the job choice, in play only.
    void BackToChoice();
    bool InPlay() const;
    float Now() const;
    engine::Vector3 Position() const;
    engine::Vector3 BallPosition() const;
    static Ball* TheBall();
    static GameControl* Match();

    // The level's additions (Normal, Hard) for the computer's side; false
    // when the plain brain plays (Easy, or the user's side).
    bool LevelRulesApply() const;

    float m_NextTackleTry = 0;    // the presser's next tackle try, by the level's reaction time
    float m_BlockedSince = -1;    // when the carrier was first seen blocked
    float m_LastGoRound = -100;   // a blocked carrier goes round at most once a plan
    engine::Vector3 m_CoverSpot;  // where the goal-side cover is heading

protected:
    // Closing down, goal-side cover and the blocked carrier.
    void ApplyLevelRules();
    void LevelChaseBallOwner();
    void LevelCarrierRules();
    void LevelShotDirection();
    // The clearest point of the goal mouth to shoot at, and how far the line
    // to it passes from the nearest opponent.
    engine::Vector3 LevelBestShotTarget(float& clearance) const;
    bool LevelShotLineClear() const;
    bool LevelPassLaneClear(const Player& receiver) const;
    void LevelWorkAngle();
    void UpdateHelpAttacker();
    void UpdateDefendPosition();
    void UpdateChaseBallOwner();
};

}  // namespace Gameplay
