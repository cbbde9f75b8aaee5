// The two humanoid animator controllers. Both share the parameters, the
// action states and the transitions; the goalkeeper's stands in a ready
// crouch, holds a caught ball in both hands and rolls it out for "shoot-1".
//
// Every trigger has a transition from any state that may re-enter the state
// it leads to, so a trigger is always consumed by the next advance and never
// lies in wait to cut a later action short.
#include "engine/anim/HumanoidClips.h"

namespace engine {

namespace {

constexpr const char* kStandRun = "stand-run";

void AddParameters(AnimatorControllerDesc& d) {
    d.AddFloat("RunBlend");
    d.AddBool("happy-hands");
    for (const char* t : {"DiveLeft", "DiveRight", "Warmup", "Header", "Flip", "EndState", "Reset"})
        d.AddTrigger(t);
}

// States both bodies have, after "stand-run".
void AddActionStates(AnimatorControllerDesc& d) {
    d.AddState("stop-1", "stop");
    d.AddState("pass-1", "pass");
    d.AddState("cross-1", "cross");
    d.AddState("header-1", "header");
    d.AddState("flip-1", "flip");
    d.AddState("tackle-1", "tackle");
    d.AddState("fall-1", "fall");
    d.AddState("get-up-1", "get-up");
    d.AddState("happy-1", "celebrate");
    d.AddState("happy-hands-1", "happy-run");
    d.AddState("sad-1", "sad");
    d.AddState("warmup-1", "warmup");
    d.AddState("dive-left-1", "dive-left");
    d.AddState("dive-right-1", "dive-right");
}

void AddTransitions(AnimatorControllerDesc& d) {
    auto anyOn = [&](const char* trigger, const char* to, float fade) {
        d.AddTriggerTransition("", to, trigger, fade).canTransitionToSelf = true;
    };
    anyOn("Header", "header-1", 0.1f);
    anyOn("Flip", "flip-1", 0.1f);
    anyOn("DiveLeft", "dive-left-1", 0.1f);
    anyOn("DiveRight", "dive-right-1", 0.1f);
    anyOn("Warmup", "warmup-1", 0.3f);
    anyOn("Reset", kStandRun, 0.15f);
    anyOn("EndState", kStandRun, 0.2f);

    d.AddBoolTransition(kStandRun, "happy-hands-1", "happy-hands", true, 0.25f);
    d.AddBoolTransition("happy-hands-1", kStandRun, "happy-hands", false, 0.2f);

    d.AddReturnAtEnd("fall-1", "get-up-1", 0.1f);
    for (const char* oneShot : {"stop-1", "shoot-1", "pass-1", "cross-1", "header-1", "flip-1", "tackle-1",
                                "get-up-1", "dive-left-1", "dive-right-1"})
        d.AddReturnAtEnd(oneShot, kStandRun, 0.15f);
}

}  // namespace

AnimatorControllerDesc FootballerControllerDesc(std::shared_ptr<const Skeleton> skeleton,
                                                std::shared_ptr<const ClipLibrary> clips) {
    AnimatorControllerDesc d;
    d.name = "footballer";
    d.skeleton = std::move(skeleton);
    d.clips = std::move(clips);
    d.defaultState = kStandRun;
    AddParameters(d);
    // "RunBlend" is speed / 20: a run at the cap of 10 is about 0.5, a sprint at 20 about 1.
    d.AddBlendState(kStandRun, "RunBlend", {{"idle", 0}, {"walk", 0.12f}, {"run", 0.45f}, {"sprint", 0.9f}});
    d.AddState("shoot-1", "shoot");
    AddActionStates(d);
    AddTransitions(d);
    return d;
}

AnimatorControllerDesc KeeperControllerDesc(std::shared_ptr<const Skeleton> skeleton,
                                            std::shared_ptr<const ClipLibrary> clips) {
    AnimatorControllerDesc d;
    d.name = "goalkeeper";
    d.skeleton = std::move(skeleton);
    d.clips = std::move(clips);
    d.defaultState = kStandRun;
    AddParameters(d);
    // A goalkeeper's "RunBlend" is speed / 10: about 1 at its cap of 10.
    d.AddBlendState(kStandRun, "RunBlend", {{"keeper-ready", 0}, {"walk", 0.3f}, {"run", 0.9f}});
    d.AddBlendState("ball-in-hand-1", "RunBlend",
                    {{"hold-idle", 0}, {"hold-walk", 0.3f}, {"hold-run", 0.9f}});
    d.AddState("shoot-1", "throw");  // a goalkeeper releases a held ball by rolling it out
    d.AddState("kick-1", "keeper-kick");
    d.AddState("catch-1", "catch");
    AddActionStates(d);
    AddTransitions(d);
    d.AddReturnAtEnd("catch-1", "ball-in-hand-1", 0.1f);
    d.AddReturnAtEnd("kick-1", kStandRun, 0.15f);
    return d;
}

}  // namespace engine
