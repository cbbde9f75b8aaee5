#pragma once
// A scripted user for the play bench: it looks at the match as a person
// would (where the ball, its footballer, the opponents and the goals are) and
// answers with the keys a person has, a reaction time late. Three styles:
// one who stands still (only taking kick-offs so the match goes on), one
// who runs at goal and shoots, and an all-round player who sprints, passes
// when blocked, charges shots at the far corner and presses and tackles.
#include <array>
#include <deque>
#include <string>

#include "engine/core/World.h"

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

    Style style_;
    float reaction_;
    std::deque<std::pair<float, Keys>> pending_;  // decisions waiting for the reaction time
    std::array<float, KeyCount> holdUntil_{};
    float nextKick_ = 0;  // no new tap before this
    float chargeUntil_ = -1;
    Keys last_{};
};

}  // namespace bench
