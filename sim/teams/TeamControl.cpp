// A side's line-ups, its control switching and its every-frame bookkeeping.
#include "teams/TeamControl.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "footballers/anim/AnimNames.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "match/MatchPresenter.h"
#include "teams/AIPlayerControl.h"
#include "teams/Difficulty.h"
#include "teams/InputControl.h"
#include "teams/PlayerCreator.h"

using engine::Vector2;
using engine::Vector3;

namespace Gameplay {

namespace {

// One place of the line-up. SetupPlayers multiplies the formation by the field size, x along the
// pitch and y across it.
struct Place {
    PlayerRoles role;
    Vector2 formation;  // field units, for a side attacking towards +x
};
// The index is the footballer's place and later its PlayerID. Place 0 must stay the goalkeeper:
// SetupPlayers builds it from the goalkeeper template, and the searches for the closest footballer
// start at 1 to leave it out. PlayerCount must not exceed the length of this table.
const Place kPlaces[4] = {
    {PlayerRoles::GoalKeeper, {-0.94f, 0}},
    {PlayerRoles::Attacker, {-0.6f, 0}},
    {PlayerRoles::Attacker, {-0.2f, 0.4f}},
    {PlayerRoles::Attacker, {-0.2f, -0.4f}},
};

void StartJob(Player* p, Jobs job, float delay) {
    if (p && p->AIControl) p->AIControl->StartJob(job, delay);
}

void Face(Player* p, Vector3 dir) {
    dir.y = 0;
    // A zero direction is ignored because it gives no way to face.
    if (dir.sqrMagnitude() > 0) p->transform().SetForward(dir);
}

// Side 2's person sees its control markers in its own colour: the tint
// multiplies the marker's, turning side 1's yellow ring red and cyan ring violet.
constexpr engine::Color kSecondPersonTint{1.0f, 0.35f, 0.9f, 1.0f};

void TintMarker(engine::GameObject* marker) {
    if (!marker) return;
    std::vector<engine::MeshRenderer*> renderers;
    // The markers' children are searched too, and each material of each renderer gets the tint.
    marker->GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* r : renderers)
        for (int i = 0; i < static_cast<int>(r->materials.size()); ++i)
            r->UniqueMaterial(i).SetColor("_TintColor", kSecondPersonTint);
}

// Gives the origin when there is no ball, so callers need no check of their own.
Vector3 BallPosition() { return Ball::MainBall ? Ball::MainBall->transform().position() : Vector3{}; }

}  // namespace

Player* TeamControl::PlayerAt(int place) const {
    // Gives null outside the list, and an entry may itself be null when its footballer could not
    // be made. The loops over PlayerCount test for null for both reasons.
    return place >= 0 && place < static_cast<int>(Players.size()) ? Players[place] : nullptr;
}

void TeamControl::Start() {
    GameControl* gc = GameControl::m_Main.get();
    // The side knows itself by comparing with Team2, so that must be set before this runs. With no
    // GameControl the side reads the first input.
    const bool second = gc && gc->Team2 == this;
    inputControl = second ? InputControl::m_Second.get() : InputControl::m_Current.get();
    // Under autopilot every side a person plays is handed to the brains, its controlled footballer included.
    if (gc && gc->m_Autopilot && ControlType == ControlTypes::Player) ControlType = ControlTypes::AI;
}

// ------------------------------------------------------------ line-ups

void TeamControl::SetupPlayers(bool MatchStart, int dir) {
    // dir is the end the side defends, 1 or -1: its own goal lies at that end and it attacks
    // towards the other. With dir 1 the goal is at positive x and the attack goes towards negative
    // x.
    AttackDirection = {static_cast<float>(-dir), 0, 0};
    Court* court = Court::MainCourt.get();
    const Vector3 size = court ? court->FieldSize : Vector3{};
    GoalCenter = {size.x * dir, 0, 0};
    PlayerCreator* creator = PlayerCreator::GeneralCreator.get();
    if (MatchStart && !creator) {
        // A scene without the footballer factory plays without footballers.
        world().log.Write("TeamControl: no PlayerCreator in the scene, no footballers");
    } else if (MatchStart) {
        // Only a match start builds footballers. A call without it keeps the ones there and places
        // them again for the given dir.
        PlayerCount = 4;
        Players.assign(4, nullptr);
    }
    for (int i = 0; i < PlayerCount; ++i) {
        if (MatchStart) {
            // A place beyond the chosen records gets null, and the creator then returns the plain
            // template footballer.
            ScriptableObjects::Player* data =
                i < static_cast<int>(m_PlayerData.size()) ? m_PlayerData[i] : nullptr;
            Players[i] = creator->CreatePlayer(m_KitData, data, i == 0);
            if (Player* p = Players[i]) {
                p->PlayerTeam = this;
                // PlayerID has to equal the place in Players, because HumanControl stores it as
                // InControlPlayer.
                p->PlayerNumber = p->PlayerID = i;
                p->PlayerRole = kPlaces[i].role;
            }
        }
        Player* p = PlayerAt(i);
        if (!p) continue;
        Face(p, AttackDirection);
        Vector2 f = kPlaces[i].formation;
        // Mirroring the whole point puts the second side on the other half.
        Vector3 place = Vector3{size.x * f.x, 0, size.z * f.y} * AttackDirection.x;
        p->DefendPosition = p->AttackPosition = place;
        p->transform().SetPosition(place);
        p->StartState(PlayerStates::FreeWalk);
    }
    LastBallPlayer = PlayerAt(0);
}

void TeamControl::SetupPlayersLine() {
    for (int i = 0; i < PlayerCount; ++i) {
        Player* p = PlayerAt(i);
        if (!p) continue;
        // The line runs along x at 2 units apart: -14, -12, -10 and -8 for a side attacking
        // towards +x, and the mirrored values for the other side, so the two lines stand on either
        // side of the centre.
        p->transform().SetPosition({AttackDirection.x * (2.0f * i - 14), 0, -5});
        Face(p, {0, 0, -1});  // towards the intro camera
        StartJob(p, Jobs::Idle, 2);
        p->StartState(PlayerStates::Warm1);
    }
}

void TeamControl::SetupForMatchStart(bool starter) {
    for (int i = 0; i < PlayerCount; ++i) {
        Player* p = PlayerAt(i);
        if (!p) continue;
        p->m_FaceBall = true;
        p->transform().SetPosition(p->DefendPosition);
        p->StartState(PlayerStates::FreeWalk);
        p->ResetAnimations();
        StartJob(p, Jobs::WaitForBall, 2);
    }
    // Comes after the loop, which gave the goalkeeper WaitForBall like the others.
    StartJob(PlayerAt(0), Jobs::GoalKeep, 0);
    if (!starter) return;
    world().log.Write("match start");
    // The taker stands one unit from the ball in z and faces it, which is also towards the
    // receiver's side at z -4. The receiver is 2 units back on its own half: at x -2 when
    // attacking towards +x.
    if (Player* taker = PlayerAt(kKickTakerPlace)) SetPlayerForKick({0, 0, 1}, taker, Jobs::WaitToStartMatch);
    if (Player* receiver = PlayerAt(kKickReceiverPlace))
        receiver->transform().SetPosition({AttackDirection.x * -2, 0, -4});
}

void TeamControl::SetupForFreeKick(bool starter) {
    for (int i = 0; i < PlayerCount; ++i) {
        Player* p = PlayerAt(i);
        if (!p) continue;
        p->transform().SetPosition(starter ? p->AttackPosition : p->DefendPosition);
        p->StartState(PlayerStates::FreeWalk);
        StartJob(p, Jobs::WaitForBall, 2);
    }
    StartJob(PlayerAt(0), Jobs::GoalKeep, 0);
    if (starter)
        if (Player* taker = PlayerAt(kKickTakerPlace))
            SetPlayerForKick(-AttackDirection, taker, Jobs::WaitToFreeKick);
}

void TeamControl::SetPlayerForKick(Vector3 offset, Player* player, Jobs job) {
    if (!player) return;
    const Vector3 ball = BallPosition();
    player->transform().SetPosition(ball + offset);
    Vector3 p = player->transform().position();
    // Points from the footballer to the ball on the ground, so the first aim is straight through
    // the ball until the user or a job changes it.
    Vector3 d{ball.x - p.x, 0, ball.z - p.z};
    Face(player, d);
    player->AimDirection = d;
    player->StartState(PlayerStates::FreeWalk);
    if (GameControl* gc = GameControl::m_Main.get()) gc->GiveBallToPlayer(player);
    // The computer takes its kick by itself; the user takes its own.
    if (ControlType == ControlTypes::AI) StartJob(player, job, 2);
    // On a side a person plays, this hands the taker to the user. On a computer side it only
    // records the place, since the side's own type is AI.
    SetControlForPlayer(player);
}

void TeamControl::SetupRunInside() {
    for (int i = 0; i < PlayerCount; ++i) {
        Player* p = PlayerAt(i);
        if (!p) continue;
        // The target is set before the job that runs to it is started.
        if (p->m_PlayerMovement) p->m_PlayerMovement->MoveTarget = p->DefendPosition;
        StartJob(p, Jobs::RunToInitPosition, 5);
    }
}

// ------------------------------------------------------------ control

void TeamControl::SetControlForPlayer(Player* target) {
    // Gives the side's control type to the target and AI to the rest, so at most one footballer
    // answers to the user. A null target or one from another side leaves all of them on AI and
    // InControlPlayer unchanged.
    for (int i = 0; i < PlayerCount; ++i) {
        Player* p = PlayerAt(i);
        if (!p) continue;
        if (p == target) {
            p->ControlType = ControlType;
            InControlPlayer = i;
        } else {
            p->ControlType = ControlTypes::AI;
        }
    }
}

void TeamControl::SetControlForClosestPlayer() {
    const Vector3 ball = BallPosition();
    Player* closest = nullptr;
    // Also the search limit: if nobody is within 200 of the ball, control stays where it is. The
    // distance is to the ball itself and not to where it will land, and the goalkeeper is left
    // out.
    float best = 200;
    for (int i = 1; i < PlayerCount; ++i) {
        Player* p = PlayerAt(i);
        if (!p) continue;
        float d = Distance(p->transform().position(), ball);
        if (d < best) {
            best = d;
            closest = p;
        }
    }
    if (closest) SetControlForPlayer(closest);
}

// Finds the two outfield footballers nearest to the ball's landing point in one pass. With
// distances 9, 5 and 7 for places 1 to 3, the second pushes the first down and the third then
// replaces it, leaving places 2 and 3. On a tie the earlier place stays ahead. Without a ball both
// entries are null.
void TeamControl::UpdateClosestPlayersToBall() {
    ClosestPlayersToBall = {};
    Ball* ball = Ball::MainBall.get();
    if (!ball) return;
    float best[2] = {0, 0};
    for (int i = 1; i < PlayerCount; ++i) {
        Player* p = PlayerAt(i);
        if (!p) continue;
        float d = Distance(p->transform().position(), ball->LandPosition);
        if (!ClosestPlayersToBall[0] || d < best[0]) {
            // The old nearest moves down before it is overwritten, or it would be lost as second
            // nearest.
            ClosestPlayersToBall[1] = ClosestPlayersToBall[0];
            best[1] = best[0];
            ClosestPlayersToBall[0] = p;
            best[0] = d;
        } else if (!ClosestPlayersToBall[1] || d < best[1]) {
            ClosestPlayersToBall[1] = p;
            best[1] = d;
        }
    }
}

void TeamControl::HumanControl() {
    // Button 0 is also the pass button, so it switches footballers only while the side is not
    // attacking.
    if (Attack || !inputControl || !inputControl->ButtonPressed[0]) return;
    world().log.Write("switch player");
    // Takes the nearest footballer, or the second nearest when the nearest is already under
    // control. With places 2 and 3 nearest, presses from place 1 go to 2, then 3, then 2 again.
    // This relies on the list refreshed earlier in the same update.
    Player* next = PlayerAt(InControlPlayer) == ClosestPlayersToBall[0] ? ClosestPlayersToBall[1]
                                                                        : ClosestPlayersToBall[0];
    if (!next) return;
    InControlPlayer = next->PlayerID;
    SetControlForPlayer(next);
}

void TeamControl::TintSecondPersonMarkers() {
    // Set so that Update does this once and does not apply the tint anew each frame.
    m_MarkersTinted = true;
    for (int i = 0; i < PlayerCount; ++i)
        if (Player* p = PlayerAt(i)) {
            TintMarker(p->PlayerIndicator.get());
            TintMarker(p->TargetPlayerIndicator.get());
        }
}

void TeamControl::Update() {
    UpdateClosestPlayersToBall();
    // A computer side needs only the list of closest footballers. What follows is about the user's
    // control.
    if (ControlType != ControlTypes::Player) return;
    // The footballers make their markers as they start, before this side's first update.
    GameControl* main = GameControl::m_Main.get();
    if (!m_MarkersTinted && main && main->Team2 == this) TintSecondPersonMarkers();
    HumanControl();
    if (Attack) {
        // A pass received by a team-mate hands the user's control to the receiver.
        for (int i = 0; i < PlayerCount; ++i) {
            Player* p = PlayerAt(i);
            // A footballer with the ball that is still on AI is one the user does not control yet.
            // The goalkeeper counts here too.
            if (p && p->OwnBall && p->ControlType == ControlTypes::AI) {
                SetControlForPlayer(p);
                break;
            }
        }
    } else {
        m_TargetPlayer = nullptr;
    }
    GameControl* gc = GameControl::m_Main.get();
    Ball* ball = Ball::MainBall.get();
    Player* nearest = ClosestPlayersToBall[0];
    // A free ball: control follows the footballer nearest to where it comes
    // down. Soon after the control moved it moves on only to one clearly
    // nearer, so that a bounce does not flip it back and forth.
    const float now = time().time;
    // Runs after the button and pass switches above, so they restart the timer in this same frame.
    // Without that, a switch by hand could be undone at once by the rule below.
    if (InControlPlayer != m_LastControlled) {
        m_LastControlled = InControlPlayer;
        m_ControlMovedAt = now;
    }
    if (gc && gc->GameState == GameStates::Play && ball && !ball->Owner && nearest &&
        nearest->ControlType == ControlTypes::AI) {
        const ControlFeel& feel = Feel();
        const float margin =
            now - m_ControlMovedAt < feel.controlSwitchSeconds ? feel.controlSwitchMargin : 0.0f;
        const Player* current = PlayerAt(InControlPlayer);
        // The difference is how much nearer the other footballer is. With a margin of 1.5,
        // distances of 6 and 5 keep control and 7 and 5 move it. With margin 0 a controlled
        // goalkeeper can still keep it: it is not in the list, so at 2 against 5 the difference is
        // -3.
        if (!current || Distance(current->transform().position(), ball->LandPosition) -
                                Distance(nearest->transform().position(), ball->LandPosition) >=
                            margin)
            SetControlForPlayer(nearest);
    }
}

bool TeamControl::OwnPlayer(const Player* player) const {
    // The null test matters because an empty place is null as well and would otherwise match.
    for (int i = 0; i < PlayerCount; ++i)
        if (player && PlayerAt(i) == player) return true;
    return false;
}

bool TeamControl::PlayerInsideView(const Player* p) const {
    MatchPresenter* show = Presenter();
    // Without a presenter or a footballer the answer is false, so nothing counts as in view.
    return show && p && show->InView(p->transform().position(), m_ViewAspect);
}

// ------------------------------------------------------------ celebrations

void TeamControl::SetGoalCelebrate() {
    Player* scorer = LastBallPlayer.get();
    // The goalkeeper does not join the team-mates' celebration, and celebrates only when it is
    // itself the last of the side on the ball. With no scorer the others still celebrate, with a
    // null target.
    for (int i = 1; i < PlayerCount; ++i) {
        Player* p = PlayerAt(i);
        if (!p || p == scorer) continue;
        p->m_FaceBall = false;
        if (p->AIControl) p->AIControl->StartCelebrateOthers(scorer ? &scorer->transform() : nullptr);
    }
    if (!scorer) return;
    scorer->m_FaceBall = false;
    // Takes the scorer out of the user's hands so that input does not steer it during the
    // celebration.
    scorer->ControlType = ControlTypes::AI;
    if (scorer->AIControl) scorer->AIControl->StartCelebrateMain();
}

void TeamControl::SetPlayersSad() {
    // Starts at 0, unlike the celebration, so the goalkeeper is included.
    for (int i = 0; i < PlayerCount; ++i) {
        Player* p = PlayerAt(i);
        if (!p) continue;
        StartJob(p, Jobs::Idle, 0);
        p->StartState(PlayerStates::Sad);
    }
}

void TeamControl::ResetPlayerStates() {
    for (int i = 0; i < PlayerCount; ++i) {
        Player* p = PlayerAt(i);
        if (!p) continue;
        // Stops what the footballers' brains are running and returns the animation to standing.
        // Control type and m_FaceBall are not restored here: SetupForMatchStart turns m_FaceBall
        // on again, and SetControlForPlayer gives control back.
        if (p->AIControl) p->AIControl->StopAllCoroutines();
        if (p->m_Animator) p->m_Animator->Play(AnimState::kStandRun);
    }
}

}  // namespace Gameplay
