#pragma once
// The goalkeeper: a footballer at place 0 of a side, made from the goalkeeper
// template (the ball sits at its hands). It plays by the footballer's rules
// for now; its own frame with the catch and its dive come with its brain.
#include "footballers/Player.h"

namespace Gameplay {

class GKPlayer : public Player {};

}  // namespace Gameplay
