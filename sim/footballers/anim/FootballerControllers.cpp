// The two footballer animator controllers. Both share the parameters, the
// action states and the transitions; the goalkeeper's stands in a ready
// crouch, holds a caught ball in both hands and rolls it out for its shot.
//
// Every trigger has a transition from any state that may re-enter the state
// it leads to, so a trigger is always consumed by the next advance and never
// lies in wait to cut a later action short.
#include "footballers/anim/AnimNames.h"
#include "footballers/anim/FootballerClips.h"

using engine::AnimatorControllerDesc;
using engine::ClipLibrary;
using engine::Skeleton;

namespace Gameplay::anim {

namespace {

// The description both bodies start from: its name, rig, clips and parameters.
AnimatorControllerDesc CommonDesc(const char* name, std::shared_ptr<const Skeleton> skeleton,
                                  std::shared_ptr<const ClipLibrary> clips) {
    AnimatorControllerDesc d;
    d.name = name;
    d.skeleton = std::move(skeleton);
    d.clips = std::move(clips);
    d.defaultState = AnimState::kStandRun;
    d.AddFloat(AnimParam::kRunBlend);
    d.AddBool(AnimParam::kHappyHands);
    for (const char* t :
         {AnimTrigger::kDiveLeft, AnimTrigger::kDiveRight, AnimTrigger::kWarmup, AnimTrigger::kHeader,
          AnimTrigger::kFlip, AnimTrigger::kEndState, AnimTrigger::kReset})
        d.AddTrigger(t);
    return d;
}

// States both bodies have, after "stand-run".
void AddActionStates(AnimatorControllerDesc& d) {
    using namespace AnimState;
    d.AddState(kStop, "stop");
    d.AddState(kPass, "pass");
    d.AddState(kCross, "cross");
    d.AddState(kHeader, "header");
    d.AddState(kFlip, "flip");
    d.AddState(kTackle, "tackle");
    d.AddState(kFall, "fall");
    d.AddState(kGetUp, "get-up");
    d.AddState(kHappy, "celebrate");
    d.AddState(kHappyHands, "happy-run");
    d.AddState(kSad, "sad");
    d.AddState(kWarmup, "warmup");
    d.AddState(kDiveLeft, "dive-left");
    d.AddState(kDiveRight, "dive-right");
}

void AddTransitions(AnimatorControllerDesc& d) {
    using namespace AnimState;
    auto anyOn = [&](const char* trigger, const char* to, float fade) {
        d.AddTriggerTransition("", to, trigger, fade).canTransitionToSelf = true;
    };
    anyOn(AnimTrigger::kHeader, kHeader, 0.1f);
    anyOn(AnimTrigger::kFlip, kFlip, 0.1f);
    anyOn(AnimTrigger::kDiveLeft, kDiveLeft, 0.1f);
    anyOn(AnimTrigger::kDiveRight, kDiveRight, 0.1f);
    anyOn(AnimTrigger::kWarmup, kWarmup, 0.3f);
    anyOn(AnimTrigger::kReset, kStandRun, 0.15f);
    anyOn(AnimTrigger::kEndState, kStandRun, 0.2f);

    d.AddBoolTransition(kStandRun, kHappyHands, AnimParam::kHappyHands, true, 0.25f);
    d.AddBoolTransition(kHappyHands, kStandRun, AnimParam::kHappyHands, false, 0.2f);

    d.AddReturnAtEnd(kFall, kGetUp, 0.1f);
    for (const char* oneShot :
         {kStop, kShoot, kPass, kCross, kHeader, kFlip, kTackle, kGetUp, kDiveLeft, kDiveRight})
        d.AddReturnAtEnd(oneShot, kStandRun, 0.15f);
}

}  // namespace

AnimatorControllerDesc FootballerControllerDesc(std::shared_ptr<const Skeleton> skeleton,
                                                std::shared_ptr<const ClipLibrary> clips) {
    AnimatorControllerDesc d = CommonDesc("footballer", std::move(skeleton), std::move(clips));
    // "RunBlend" is speed / 20: a run at the cap of 10 is about 0.5, a sprint at 20 about 1.
    d.AddBlendState(AnimState::kStandRun, AnimParam::kRunBlend,
                    {{"idle", 0}, {"walk", 0.12f}, {"run", 0.45f}, {"sprint", 0.9f}});
    d.AddState(AnimState::kShoot, "shoot");
    AddActionStates(d);
    AddTransitions(d);
    return d;
}

AnimatorControllerDesc KeeperControllerDesc(std::shared_ptr<const Skeleton> skeleton,
                                            std::shared_ptr<const ClipLibrary> clips) {
    AnimatorControllerDesc d = CommonDesc("goalkeeper", std::move(skeleton), std::move(clips));
    // A goalkeeper's "RunBlend" is speed / 10: about 1 at its cap of 10.
    d.AddBlendState(AnimState::kStandRun, AnimParam::kRunBlend,
                    {{"keeper-ready", 0}, {"walk", 0.3f}, {"run", 0.9f}});
    d.AddBlendState(AnimState::kBallInHand, AnimParam::kRunBlend,
                    {{"hold-idle", 0}, {"hold-walk", 0.3f}, {"hold-run", 0.9f}});
    d.AddState(AnimState::kShoot, "throw");  // a goalkeeper releases a held ball by rolling it out
    d.AddState(AnimState::kKeeperKick, "keeper-kick");
    d.AddState(AnimState::kCatch, "catch");
    AddActionStates(d);
    AddTransitions(d);
    d.AddReturnAtEnd(AnimState::kCatch, AnimState::kBallInHand, 0.1f);
    d.AddReturnAtEnd(AnimState::kKeeperKick, AnimState::kStandRun, 0.15f);
    return d;
}

}  // namespace Gameplay::anim
