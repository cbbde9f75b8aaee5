#pragma once
// The match's particle effects and the landing marker. Each adds its look to
// an object that a template of the match has made: the kick's puff of grass
// and dust, the bounce's small puff, the goal's confetti and fireworks.
#include "engine/core/World.h"

namespace toop::art {

void AddKickEffect(engine::World& w, engine::GameObject* effect);
void AddBounceEffect(engine::World& w, engine::GameObject* effect);
// The goal effect stands on the goal line with its forward into the pitch;
// confetti shoots up from both posts and fireworks burst over the goal for
// about three seconds.
void AddGoalEffect(engine::World& w, engine::GameObject* effect);
// A ring on the ground where a high ball will come down.
void AddLandingMarkerLook(engine::World& w, engine::GameObject* landPoint);

}  // namespace toop::art
