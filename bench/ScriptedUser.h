#pragma once
// A scripted user for the play bench: it looks at the match as a person
// would (where the ball, its footballer, the opponents and the goals are) and
// answers with the keys a person has, a reaction time late. Three styles:
// one who stands still (only taking kick-offs so the match goes on), one
// who runs at goal and shoots, and an all-round player who sprints, passes
// to a free team-mate when closed down, shoots where the keeper is not, and
// defends goal-side of the carrier.
#include <array>
#include <deque>
#include <string>

#include "engine/core/World.h"

namespace Gameplay {
class Player;
class TeamControl;
}  // namespace Gameplay

namespace bench {

enum class Style { Still, Runner, AllRound };
const char* StyleName(Style s);

class ScriptedUser {
public:
    explicit ScriptedUser(Style style, float reactionSeconds = 0.15f)
        : style_(style), reaction_(reactionSeconds) {}
    // Called in the frame's input step: decides, and presses what it decided a reaction time ago.
    void Frame(engine::World& w);

private:
    enum Key { Up, Down, Left, Right, Pass, Shoot, Sprint, Press, KeyCount };
    using Keys = std::array<bool, KeyCount>;
    Keys Decide(engine::World& w);
    void Tap(Key k, float now, float seconds);
    void Arrows(Keys& keys, float dx, float dz) const;
    // The all-round player with the ball, and without it while the computer has it.
    void AllRoundAttack(Keys& keys, float now, Gameplay::Player& me, Gameplay::TeamControl& mine,
                        Gameplay::TeamControl& them);
    void AllRoundDefend(Keys& keys, float now, Gameplay::Player& me, Gameplay::TeamControl& mine,
                        Gameplay::Player& carrier);

    Style style_;
    float reaction_;
    std::deque<std::pair<float, Keys>> pending_;  // decisions waiting for the reaction time
    std::array<float, KeyCount> holdUntil_{};
    float nextKick_ = 0;  // no new tap before this
    float nextSwitch_ = 0;
    float chargeFrom_ = -1;                     // when the shot being charged began (-1: none)
    float aimX_ = 0, aimZ_ = 0;                 // the arrows held while a shot is charged
    const Gameplay::Player* passTo_ = nullptr;  // the team-mate a pass is being lined up for
    float passAt_ = 0;
    Keys last_{};
};

}  // namespace bench
