// Goal celebrations: the scorer runs off with its hands up and celebrates;
// its team-mates run towards it and join in.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "footballers/anim/AnimNames.h"
#include "match/Court.h"
#include "teams/AIPlayerControl.h"

using engine::NextFrame;
using engine::Vector3;
using engine::WaitForSeconds;

namespace Gameplay {

namespace {

// Where the celebration runs: 6 towards the near touch line (-z), kept where a
// footballer can stand, so that a scorer by that line still gets there.
Vector3 CelebrationPoint(Vector3 from) {
    Vector3 p = from + Vector3{0, 0, -6};
    if (Court* court = Court::MainCourt.get()) {
        const float edge = court->FieldSize.z - 1;
        p.z = std::clamp(p.z, -edge, edge);
    }
    return p;
}

}  // namespace

void AIPlayerControl::StartCelebrateMain() { StartCoroutine(Co_CelebrateMain()); }

void AIPlayerControl::StartCelebrateOthers(engine::Transform* scorer) {
    StartCoroutine(Co_CelebrateOthers(scorer ? scorer->position() : Position()));
}

engine::Routine AIPlayerControl::Co_CelebrateMain() {
    Player* self = Self();
    if (!self || !self->m_PlayerMovement) co_return;
    if (self->m_Animator) self->m_Animator->SetBool(AnimParam::kHappyHands, true);
    self->m_PlayerMovement->CancelMovement();
    StartJob(Jobs::GoalCelebrate, 3);
    SteerTo(CelebrationPoint(Position()), 2);
    while (!Arrived()) co_await NextFrame{};
    if (self->m_Animator) self->m_Animator->SetBool(AnimParam::kHappyHands, false);
    co_await WaitForSeconds{0.2f};
    self->m_PlayerMovement->CancelMovement();
    self->StartState(PlayerStates::Celebrate);
}

engine::Routine AIPlayerControl::Co_CelebrateOthers(Vector3 scorerPosition) {
    Player* self = Self();
    if (!self || !self->m_PlayerMovement) co_return;
    self->m_PlayerMovement->CancelMovement();
    StartJob(Jobs::GoalCelebrateOthers, 3);
    SteerTo(CelebrationPoint(scorerPosition), world().random.Range(4.0f, 8.0f));
    while (!Arrived()) co_await NextFrame{};
    self->m_PlayerMovement->CancelMovement();
    if (self->m_Animator) self->m_Animator->speed = world().random.Range(0.8f, 1.4f);
    self->StartState(PlayerStates::Celebrate);
}

}  // namespace Gameplay
