#pragma once
// Checks, frame by frame, what must hold in every match: numbers that are
// numbers, the ball inside the enclosure, outfield footballers inside their
// clamp, and only the state changes the match rules allow.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "match/GameStates.h"

namespace toop {

class MatchInvariants {
public:
    // Call after every frame. New faults are appended to broken().
    void Check(const engine::World& world);
    const std::vector<std::string>& broken() const { return broken_; }
    static bool TransitionAllowed(Gameplay::GameStates from, Gameplay::GameStates to);

private:
    void Report(const engine::World& world, const std::string& what);

    std::vector<std::string> broken_;
    bool haveState_ = false;
    Gameplay::GameStates last_ = Gameplay::GameStates::MatchIntro;
    // Frames in a row that each footballer (by side and place) stood outside its clamp.
    std::map<std::pair<int, int>, int> outsideFrames_;
};

}  // namespace toop
