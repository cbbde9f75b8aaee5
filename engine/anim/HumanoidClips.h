#pragma once
// The humanoid clip library: keyframe tables authored in code for the
// humanoid skeleton (HumanoidSkeleton.h), and the two animator controllers a
// footballer's and a goalkeeper's body use. One call builds everything; the
// owner keeps the result for the whole run and hands it to every body.
//
// Clips, by name:
//   locomotion  "idle", "walk", "run", "sprint", "keeper-ready",
//               "hold-idle", "hold-walk", "hold-run" (ball held in both hands)
//   kicks       "shoot", "pass", "cross", "header", "flip" (overhead kick)
//   ground      "stop", "tackle" (slide), "fall", "get-up",
//               "dive-left", "dive-right"
//   keeper      "catch", "throw", "keeper-kick"
//   moods       "celebrate", "happy-run" (running with both arms up), "sad",
//               "warmup" (jogging on the spot in the line-up)
//   props       "HeadLoop1" (a head looking about; for the legacy player, on
//               the head object itself)
// Kick clips carry the event "Kick" at the moment the foot or head meets the
// ball (0.2 s; 0.5 s for "header", 0.8 s for "flip").
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/Skeleton.h"

namespace engine {

struct HumanoidAnimationSet {
    std::shared_ptr<const Skeleton> skeleton;
    std::shared_ptr<const ClipLibrary> clips;
    AnimatorControllerPtr footballer;  // "footballer"
    AnimatorControllerPtr keeper;      // "goalkeeper"
};

// Every humanoid clip above, validated.
std::shared_ptr<const ClipLibrary> MakeHumanoidClipLibrary();

// The skeleton, the clips and both controllers.
HumanoidAnimationSet MakeHumanoidAnimationSet();

// The controller descriptions behind the set, for tools and tests.
AnimatorControllerDesc FootballerControllerDesc(std::shared_ptr<const Skeleton> skeleton,
                                                std::shared_ptr<const ClipLibrary> clips);
AnimatorControllerDesc KeeperControllerDesc(std::shared_ptr<const Skeleton> skeleton,
                                            std::shared_ptr<const ClipLibrary> clips);

}  // namespace engine
