#pragma once
// The footballers' clip library: keyframe tables authored in code for the
// engine's humanoid skeleton, the skeleton with the rig's attachment points,
// and the two animator controllers a footballer's and a goalkeeper's body use
// (names in AnimNames.h). One call builds everything; the owner keeps the
// result for the whole run and hands it to every body.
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

namespace Gameplay::anim {

struct FootballerAnimationSet {
    std::shared_ptr<const engine::Skeleton> skeleton;
    std::shared_ptr<const engine::ClipLibrary> clips;
    engine::AnimatorControllerPtr footballer;  // "footballer"
    engine::AnimatorControllerPtr keeper;      // "goalkeeper"
};

// The humanoid skeleton with the attachment points (RigPoint in AnimNames.h):
// the ball at the feet on the ground in front of them (fixed to the model's
// origin, so no clip moves it), the ball held in both hands in front of the
// chest, and the hair on top of the head.
std::shared_ptr<const engine::Skeleton> MakeFootballerSkeleton();

// Every clip above, validated.
std::shared_ptr<const engine::ClipLibrary> MakeFootballerClipLibrary();

// The skeleton, the clips and both controllers.
FootballerAnimationSet MakeFootballerAnimationSet();

// The controller descriptions behind the set, for tools and tests.
engine::AnimatorControllerDesc FootballerControllerDesc(std::shared_ptr<const engine::Skeleton> skeleton,
                                                        std::shared_ptr<const engine::ClipLibrary> clips);
engine::AnimatorControllerDesc KeeperControllerDesc(std::shared_ptr<const engine::Skeleton> skeleton,
                                                    std::shared_ptr<const engine::ClipLibrary> clips);

}  // namespace Gameplay::anim
