#pragma once
// What an animator plays, as data: parameters, states and transitions over a
// skeleton and a clip library. A description is plain editable data; Build()
// checks it and resolves every name once into an immutable controller that
// any number of animators share.
//
// States play one clip, or a 1D blend of clips picked by a float parameter
// (each child has a threshold; the two around the value are mixed). A blend
// state's children run in step: they share one normalised time, and the
// state's length is the weighted mean of theirs.
//
// Transitions leave a given state, or any state (`from` empty), when all
// their conditions hold and, with `hasExitTime`, once the state's normalised
// time has reached `exitTime`. Any-state transitions are tried first, each
// group in the order given; the first that can fire does, and the triggers
// it names are consumed. A transition into the state that is playing fires
// only with `canTransitionToSelf` (which restarts the state).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipLibrary.h"
#include "engine/anim/Skeleton.h"

namespace engine {

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // a bool or trigger is set when not 0
};

enum class AnimatorConditionMode {
    If,       // bool true, or trigger set
    IfNot,    // bool false
    Greater,  // float above threshold
    Less,     // float below threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct BlendChild {
    std::string clip;
    float threshold = 0;  // ascending along the children
};

struct AnimatorStateDesc {
    std::string name;
    std::string clip;               // a single clip, or
    std::string blendParameter;     // a float parameter choosing among
    std::vector<BlendChild> blend;  // these children
    float speed = 1;                // playback rate of this state
};

struct AnimatorTransitionDesc {
    std::string from;  // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;      // normalised time of the state being left
    bool exitAtEnd = false;  // Build sets exitTime so the cross-fade ends with the clip
    float duration = 0;      // cross-fade seconds; 0 switches at once
    bool canTransitionToSelf = false;
};

struct AnimatorControllerDesc {
    std::string name;
    std::shared_ptr<const Skeleton> skeleton;
    std::shared_ptr<const ClipLibrary> clips;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDesc> states;
    std::vector<AnimatorTransitionDesc> transitions;

    // Authoring helpers; each returns the new entry for further settings.
    AnimatorParameter& AddFloat(const std::string& name, float value = 0);
    AnimatorParameter& AddBool(const std::string& name, bool value = false);
    AnimatorParameter& AddTrigger(const std::string& name);
    AnimatorStateDesc& AddState(const std::string& name, const std::string& clip, float speed = 1);
    AnimatorStateDesc& AddBlendState(const std::string& name, const std::string& parameter,
                                     std::vector<BlendChild> children);
    // Leaves `from` (empty: any state) for `to` when `trigger` is set.
    AnimatorTransitionDesc& AddTriggerTransition(const std::string& from, const std::string& to,
                                                 const std::string& trigger, float duration);
    // Leaves `from` for `to` when the bool `parameter` equals `value`.
    AnimatorTransitionDesc& AddBoolTransition(const std::string& from, const std::string& to,
                                              const std::string& parameter, bool value, float duration);
    // Leaves a one-shot `from` for `to` as its clip ends: the cross-fade of
    // `duration` starts so that it is complete at the clip's last frame.
    AnimatorTransitionDesc& AddReturnAtEnd(const std::string& from, const std::string& to, float duration);
};

class AnimatorController {
public:
    struct Condition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
        bool canTransitionToSelf;
        std::vector<int> triggers;  // trigger parameters consumed when it fires
    };
    struct State {
        std::string name;
        float speed = 1;
        int blendParameter = -1;         // -1: a single clip
        std::vector<ClipBinding> clips;  // one, or the blend children
        std::vector<float> thresholds;   // per blend child
    };

    // Checks and resolves a description; throws std::invalid_argument listing
    // every problem, each naming the controller and the field.
    static std::shared_ptr<const AnimatorController> Build(const AnimatorControllerDesc& desc);
    // The problems Build would report; empty when the description is sound.
    static std::vector<std::string> Validate(const AnimatorControllerDesc& desc);

    const std::string& name() const { return name_; }
    const Skeleton& skeleton() const { return *skeleton_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    // The transitions from any state, and those from each state, in the
    // order of transitions(): what an animator tries each frame.
    const std::vector<const Transition*>& transitionsFromAny() const { return fromAny_; }
    const std::vector<const Transition*>& transitionsFrom(int state) const { return fromState_[state]; }
    int defaultState() const { return defaultState_; }
    int FindState(const std::string& stateName) const;
    int FindParameter(const std::string& parameterName) const;

private:
    AnimatorController() = default;
    std::string name_;
    std::shared_ptr<const Skeleton> skeleton_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<const Transition*> fromAny_;
    std::vector<std::vector<const Transition*>> fromState_;  // by state
    int defaultState_ = 0;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
