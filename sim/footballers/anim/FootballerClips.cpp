/*
 * Builds the data that footballer bodies share: a skeleton with attachment points, a library
 * filled by the clip groups, and two controllers made from both. The skeleton and clips must exist
 * before the controllers, whose descriptions take them.
 */
#include "footballers/anim/FootballerClips.h"

#include "engine/anim/HumanoidSkeleton.h"
#include "footballers/anim/AnimNames.h"
#include "footballers/anim/ClipTables.h"

namespace Gameplay::anim {

std::shared_ptr<const engine::Skeleton> MakeFootballerSkeleton() {
    // The points go on to a copy, so the engine's own skeleton is left as it was.
    auto s = std::make_shared<engine::Skeleton>(*engine::MakeHumanoidSkeleton());
    s->points.push_back({RigPoint::kBallAtFeet, -1, {0, 0.25f, 0.7f}});
    s->points.push_back({RigPoint::kBallInHands, s->FindBone("Chest"), {0, 0.06f, 0.40f}});
    s->points.push_back({RigPoint::kHair, s->FindBone("Head"), {0, 0.2f, 0}});
    return s;
}

std::shared_ptr<const engine::ClipLibrary> MakeFootballerClipLibrary() {
    auto lib = std::make_shared<engine::ClipLibrary>();
    clips::AddLocomotion(*lib);
    clips::AddKicks(*lib);
    clips::AddGround(*lib);
    clips::AddKeeper(*lib);
    clips::AddMoods(*lib);  // after locomotion: "happy-run" reuses the run
    return lib;
}

FootballerAnimationSet MakeFootballerAnimationSet() {
    FootballerAnimationSet set;
    set.skeleton = MakeFootballerSkeleton();
    set.clips = MakeFootballerClipLibrary();
    // Both controllers hold the same skeleton and clips, so neither is built twice.
    set.footballer = engine::AnimatorController::Build(FootballerControllerDesc(set.skeleton, set.clips));
    set.keeper = engine::AnimatorController::Build(KeeperControllerDesc(set.skeleton, set.clips));
    return set;
}

}  // namespace Gameplay::anim
