#pragma once
// Keeps the last seconds of the match (the ball, and each footballer's place,
// facing and animation) and, for every goal, the five seconds before it, so
// that the end-of-match screen can show the goals again. It only watches.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Gameplay {

class Player;

struct BodyPose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

struct FootballerPose {
    BodyPose body;
    int animState = -1;  // index into the recorder's state names, -1 for none
    float animTime = 0;  // normalised time in that state
};

struct MatchMoment {
    float time = 0;  // game time
    BodyPose ball;
    std::array<FootballerPose, 8> footballers{};  // side 1 places 0..3, then side 2
};

struct GoalClip {
    std::vector<MatchMoment> moments;
    std::array<int, 2> score{};  // after the goal
    std::string scorer;          // the scoring side's last footballer on the ball (display form), or ""
};

class MatchRecorder : public engine::Behaviour {
public:
    static engine::Ref<MatchRecorder> m_Main;
    static constexpr float kKeepSeconds = 6;
    static constexpr float kClipSeconds = 5;

    std::vector<GoalClip> m_Goals;
    std::vector<std::string> m_StateNames;

    void Awake() override { m_Main = this; }
    void LateUpdate() override;

    // The footballers in the order their poses are kept.
    static std::array<Player*, 8> Footballers();
    int StateIndex(const std::string& name);

private:
    void Record();
    void KeepGoal();
    std::deque<MatchMoment> recent_;
    bool wasGoal_ = false;
};

}  // namespace Gameplay
