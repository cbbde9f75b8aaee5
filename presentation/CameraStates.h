/*
 * Names the camera modes; CameraControl's LateUpdate moves the camera in two.
 */
#pragma once
#include <cstdint>

namespace Gameplay {
enum class CameraStates : int32_t {
    Free = 0,
    FollowBall = 1,
    MoveToPoint = 2,
    FollowScorePlayer = 3,
    ShowGoal = 4
};
}
