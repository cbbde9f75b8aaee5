#pragma once
// Plays an AnimatorController on a scene object: parameters, the current
// state, cross-fades and transitions, and the pose they make.
//
// Time: after all per-frame updates and routines (LateUpdate) the animator
// advances by the scaled frame delta times `speed`, so whatever a behaviour or
// routine asked for in this frame is shown in this frame, whatever the order
// the objects were made in; at time scale 0 it stands still. Advance() steps
// it by hand (tools, tests).
//
// States: Play() switches at once; CrossFade() and transitions fade from the
// state being left to the new one over their duration. The current state is
// always the one being entered: GetCurrentStateName() and normalizedTime()
// report it from the moment Play, CrossFade or a transition starts it, and
// IsInTransition() tells that the previous state is still fading out. A
// cross-fade that interrupts another fades out from the pose shown at that
// moment.
//
// Parameters: floats and bools keep their values; a trigger stays set until a
// transition that names it fires (which consumes it) or ResetTrigger clears
// it. Names that the controller lacks are reported once each in the log and
// otherwise ignored.
//
// Pose: each advance computes one local change per bone of the controller's
// skeleton (pose()). It is applied to the transforms named after the bones
// under the bound root (by default the animator's own object, found on the
// first advance), on top of the rest placement they had when bound.
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Animator : public Component {
public:
    float speed = 1;  // playback rate of the whole animator; below 0 counts as 0

    // Uses a controller (nullptr: none): parameters take their defaults and
    // the default state starts from its beginning.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;  // still set, not yet consumed
    bool HasParameter(const std::string& name) const;

    // Switches to `state` at once, at `normalizedTime` (0 = its beginning);
    // a state that plays already restarts there.
    void Play(const std::string& state, float normalizedTime = 0);
    // Fades to `state` over `seconds` of animator time, entering it at
    // `normalizedTime`; 0 seconds is the same as Play.
    void CrossFade(const std::string& state, float seconds, float normalizedTime = 0);

    std::string GetCurrentStateName() const;
    bool IsCurrentState(const std::string& state) const { return GetCurrentStateName() == state; }
    // Of the current state: 0 at its start, 1 at the end of one pass; a
    // looping state keeps counting (2.5 = half way through the third pass).
    float normalizedTime() const { return static_cast<float>(current_.normalizedTime); }
    bool IsInTransition() const { return fading_; }
    // The current state's share of the pose: rises from 0 to 1 during a
    // cross-fade, 1 otherwise.
    float transitionProgress() const;
    // The state fading out; empty when not fading or fading out of a pose.
    std::string GetPreviousStateName() const;

    void Advance(float deltaSeconds);
    const Pose& pose() const {
        const_cast<Animator*>(this)->Settle();
        return pose_;
    }
    // Names of the clip events passed during the last advance, in order.
    const std::vector<std::string>& firedEvents() const { return events_; }

    // Drives the transforms named after the skeleton's bones under `root`
    // ("" or the root's own name is the root itself). Rebinding first puts the
    // transforms bound before back at their rest placement.
    void BindTransforms(Transform& root);
    // Model-space position of a bone or attachment point in the current pose.
    Vector3 PositionOf(const std::string& boneOrPoint) const;
    // Poses only the named bones and attachment points with the bones they
    // hang from (an empty list: no bone at all); the others stay at rest.
    // States, parameters and events run as before. For a run without a
    // window, where only what the rules read needs a pose: the pose of an
    // advance is then worked out only when something asks for it (pose(),
    // PositionOf, or Settle before reading the bones' transforms).
    void PoseOnly(const std::vector<std::string>& bonesOrPoints);
    // Poses the bones with what the last advance left, if that was put off.
    void Settle();

    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Playing {
        int state = -1;
        double normalizedTime = 0;
    };
    struct BoundTransform {
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
    };

    int Parameter(const std::string& name, AnimatorParameterType type) const;
    int State(const std::string& name) const;
    void Warn(const std::string& what) const;
    void StartState(int state, float seconds, double normalizedTime);
    void AdvancePlaying(Playing& p, double dt, bool collectEvents);
    double StateLength(int state) const;
    void BlendWeights(int state, std::vector<float>& weights, const std::vector<float>& values) const;
    void SampleState(const Playing& p, Pose& out, const std::vector<float>& values);
    bool CanFire(const AnimatorController::Transition& t) const;
    void EvaluateTransitions();
    // What a pose is worked out from, as the advance left it.
    struct PoseInputs {
        Playing current, previous;
        bool fading = false, fromFrozen = false;
        float progress = 1;
    };
    PoseInputs PoseInputsNow() const;
    void ComputePose();
    void ComputePose(const PoseInputs& in, const std::vector<float>& values);
    void ApplyPose();
    void RestoreRest();

    AnimatorControllerPtr controller_;
    std::vector<float> values_;  // per parameter; bools and triggers are 0 or 1
    Playing current_;
    Playing previous_;
    bool fading_ = false;
    bool fadingFromFrozen_ = false;
    Pose frozen_;
    float fadeSeconds_ = 0, fadeElapsed_ = 0;
    Pose pose_, scratch_, scratchChild_;
    std::vector<float> weights_;
    mutable std::vector<float> lengthWeights_;  // StateLength's, kept to save an allocation a call
    std::vector<std::string> events_;
    std::vector<BoundTransform> bound_;
    std::vector<std::string> posedNames_;
    bool poseAll_ = true;
    bool posesNothing_ = false;
    ChannelMask posed_;                // empty: every channel
    std::vector<uint32_t> posedList_;  // the channels posed_ marks, for ApplyPose to walk
    bool bindAttempted_ = false;
    bool posePending_ = false;  // an advance's pose not worked out yet (PoseOnly)
    PoseInputs pending_;
    std::vector<float> pendingValues_;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
