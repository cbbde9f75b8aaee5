/*
 * Builds the humanoid clip library, then one skeleton and two controllers over both, and returns
 * them as one set.
 */
#include "engine/anim/HumanoidClips.h"

#include "engine/anim/HumanoidClipTables.h"
#include "engine/anim/HumanoidSkeleton.h"

namespace engine {

std::shared_ptr<const ClipLibrary> MakeHumanoidClipLibrary() {
    auto lib = std::make_shared<ClipLibrary>();
    humanoid_clips::AddLocomotion(*lib);
    humanoid_clips::AddKicks(*lib);
    humanoid_clips::AddGround(*lib);
    humanoid_clips::AddKeeper(*lib);
    humanoid_clips::AddMoods(*lib);  // after locomotion: "happy-run" reuses the run
    return lib;
}

HumanoidAnimationSet MakeHumanoidAnimationSet() {
    HumanoidAnimationSet set;
    set.skeleton = MakeHumanoidSkeleton();
    set.clips = MakeHumanoidClipLibrary();
    // Both descriptions copy the pointers set above, so skeleton and clips must exist first; an
    // unsound description makes Build throw, and no set is returned.
    set.footballer = AnimatorController::Build(FootballerControllerDesc(set.skeleton, set.clips));
    set.keeper = AnimatorController::Build(KeeperControllerDesc(set.skeleton, set.clips));
    return set;
}

}  // namespace engine
