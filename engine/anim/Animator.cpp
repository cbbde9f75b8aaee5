/*
 * Each advance moves the playing states on, tests transitions, turns the outcome into a pose and
 * writes that pose to the bound transforms. Playback is kept as normalized time (1 = one pass) and
 * meets seconds only through the state's blended length. Parameter setters just store numbers,
 * which the next advance reads for its transitions and blend weights. With a bone mask in place an
 * advance stores its inputs rather than a pose, and Settle works them out when the pose is wanted.
 * The weight and scratch buffers are reused from call to call, so they hold nothing of value
 * between calls.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Fades end within rounding of their length rather than a frame late.
constexpr float kFadeEpsilon = 1e-5f;
}  // namespace

// --- controller and parameters ---

void Animator::SetController(AnimatorControllerPtr controller) {
    // Has to come before bound_ is cleared: the rest placements live only in those entries, and
    // without them the old bones would keep their last pose.
    RestoreRest();
    bound_.clear();
    // The next Advance binds to the animator's own object, so a caller that wants another root
    // must call BindTransforms again after changing the controller.
    bindAttempted_ = false;
    controller_ = std::move(controller);
    values_.clear();
    fading_ = false;
    current_ = previous_ = Playing{};
    pose_ = Pose();
    posePending_ = false;
    posed_.clear();
    posedList_.clear();
    if (!controller_) return;
    // values_ runs parallel to the controller's parameters, so one index from FindParameter
    // addresses both.
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    current_.state = controller_->defaultState();
    pose_ = Pose(controller_->skeleton().size());
    // The mask is sized and indexed by skeleton, so the names kept from an earlier PoseOnly are
    // resolved again for the new one.
    if (!poseAll_) PoseOnly(std::vector<std::string>(posedNames_));
    // Gives pose() the default state's first pose before any advance; nothing is bound yet, so no
    // transform moves.
    ComputePose();
}

// The names are stored even without a controller, and SetController then resolves them. Marking a
// bone also marks its ancestors, because its model-space position depends on theirs.
void Animator::PoseOnly(const std::vector<std::string>& bonesOrPoints) {
    poseAll_ = false;
    posedNames_ = bonesOrPoints;
    if (!controller_) return;
    const Skeleton& sk = controller_->skeleton();
    posed_.assign(sk.size(), false);
    if (posed_.empty()) posed_.push_back(false);  // an empty mask would mean every channel
    for (const std::string& name : bonesOrPoints) {
        int bone = sk.FindBone(name);
        // A bone wins over an attachment point of the same name. A name that is neither leaves
        // bone at -1 and marks nothing.
        if (int point = sk.FindPoint(name); bone < 0 && point >= 0) bone = sk.points[point].bone;
        for (; bone >= 0; bone = sk.bones[bone].parent) posed_[bone] = true;
    }
    posedList_.clear();
    for (size_t i = 0; i < posed_.size(); ++i)
        if (posed_[i]) posedList_.push_back(static_cast<uint32_t>(i));
    // Also true when no name matched; ComputePose then returns without sampling a clip.
    posesNothing_ = posedList_.empty();
}

// The set refuses text it already holds, so a call repeated every frame logs once per animator.
// SetController does not clear the set.
void Animator::Warn(const std::string& what) const {
    if (!warned_.insert(what).second) return;
    world().log.Write("Animator " + gameObject().name + ": " + what);
}

// Returns an index into values_, or -1 when the caller should do nothing. Bools and triggers are
// both stored as 0 or 1 but count as different types, so SetBool on a trigger is refused.
int Animator::Parameter(const std::string& name, AnimatorParameterType type) const {
    if (!controller_) return -1;
    int i = controller_->FindParameter(name);
    if (i < 0) {
        Warn("no parameter \"" + name + "\" in controller \"" + controller_->name() + "\"");
        return -1;
    }
    if (controller_->parameters()[i].type != type) {
        Warn("parameter \"" + name + "\" used as the wrong type");
        return -1;
    }
    return i;
}

void Animator::SetFloat(const std::string& name, float value) {
    int i = Parameter(name, AnimatorParameterType::Float);
    // NaN and infinity are dropped and the old value stays; a NaN would otherwise spread through
    // BlendWeights into the pose.
    if (i >= 0 && std::isfinite(value)) values_[i] = value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i < 0 ? 0.0f : values_[i];
}

void Animator::SetBool(const std::string& name, bool value) {
    int i = Parameter(name, AnimatorParameterType::Bool);
    if (i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
    int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[i] != 0;
}

void Animator::SetTrigger(const std::string& name) {
    int i = Parameter(name, AnimatorParameterType::Trigger);
    if (i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    int i = Parameter(name, AnimatorParameterType::Trigger);
    if (i >= 0) values_[i] = 0;
}

bool Animator::GetTrigger(const std::string& name) const {
    int i = Parameter(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[i] != 0;
}

bool Animator::HasParameter(const std::string& name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// --- states ---

int Animator::State(const std::string& name) const {
    if (!controller_) return -1;
    int s = controller_->FindState(name);
    if (s < 0) Warn("no state \"" + name + "\" in controller \"" + controller_->name() + "\"");
    return s;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int s = State(state);
    if (s >= 0) StartState(s, 0, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float seconds, float normalizedTime) {
    int s = State(state);
    if (s >= 0) StartState(s, seconds, normalizedTime);
}

// Without a fade the new state simply replaces the current one. A first fade keeps the old state
// playing as previous_; a fade that interrupts another has two sources already, so their mix is
// frozen into one still pose. Either source must be saved before current_ is overwritten at the
// end.
void Animator::StartState(int state, float seconds, double normalizedTime) {
    // Written as a negation so that NaN also counts as no fade.
    if (!(seconds > 0)) {
        fading_ = false;
    } else if (fading_) {
        // Interrupting a fade: leave from what is on screen now.
        Settle();
        // pose_ may be stale while a pose is pending, which is why Settle runs first. It also lets
        // a pending pose use the old frozen_ before this line replaces it.
        frozen_ = pose_;
        fadingFromFrozen_ = true;
    } else {
        previous_ = current_;
        fadingFromFrozen_ = false;
    }
    if (seconds > 0) {
        fading_ = true;
        fadeSeconds_ = seconds;
        fadeElapsed_ = 0;
    }
    // The start is not limited to one pass: 1.5 enters a looping state half way through its
    // second.
    current_ = {state, std::isfinite(normalizedTime) ? normalizedTime : 0.0};
}

std::string Animator::GetCurrentStateName() const {
    if (!controller_ || current_.state < 0) return {};
    return controller_->states()[current_.state].name;
}

std::string Animator::GetPreviousStateName() const {
    if (!controller_ || !fading_ || fadingFromFrozen_ || previous_.state < 0) return {};
    return controller_->states()[previous_.state].name;
}

float Animator::transitionProgress() const {
    // StartState sets fading_ only together with a length above 0, so the divisor is not zero.
    return fading_ ? Mathf::Clamp01(fadeElapsed_ / fadeSeconds_) : 1.0f;
}

// --- advancing ---

void Animator::BlendWeights(int state, std::vector<float>& w, const std::vector<float>& values) const {
    // At most two neighbouring clips get weight, and the weights sum to 1. With thresholds 0, 2, 6
    // and a value of 3, i stops at 1, t is (3 - 2) / (6 - 2) = 0.25, and the weights are 0, 0.75,
    // 0.25.
    const AnimatorController::State& s = controller_->states()[state];
    w.assign(s.clips.size(), 0.0f);
    if (s.blendParameter < 0 || s.clips.size() == 1) {
        w[0] = 1;
        return;
    }
    const std::vector<float>& th = s.thresholds;
    float v = values[s.blendParameter];
    size_t n = th.size();
    if (v <= th[0]) {
        w[0] = 1;
        return;
    }
    if (v >= th[n - 1]) {
        w[n - 1] = 1;
        return;
    }
    // The search needs no bounds test because v is below the last threshold here. Validate demands
    // strictly rising thresholds, so the division below has a positive divisor.
    size_t i = 0;
    while (th[i + 1] <= v) ++i;
    float t = (v - th[i]) / (th[i + 1] - th[i]);
    w[i] = 1 - t;
    w[i + 1] = t;
}

// Weighted mean of the clip lengths at the present parameter values: 1.2 s at 0.75 and 0.8 s at
// 0.25 give 1.1 s. The length shifts as the parameter moves, while normalized time keeps its place
// in the cycle.
double Animator::StateLength(int state) const {
    const AnimatorController::State& s = controller_->states()[state];
    BlendWeights(state, lengthWeights_, values_);
    const std::vector<float>& w = lengthWeights_;
    double len = 0;
    for (size_t i = 0; i < s.clips.size(); ++i) len += w[i] * s.clips[i].clip->length;
    return len;
}

void Animator::AdvancePlaying(Playing& p, double dt, bool collectEvents) {
    const AnimatorController::State& s = controller_->states()[p.state];
    double len = StateLength(p.state);
    // A state without length stays where it is, which also avoids dividing by zero.
    if (len <= 0) return;
    double before = p.normalizedTime * len;
    p.normalizedTime += dt * s.speed / len;
    // Event times are seconds within one clip, so they are collected only where the state's length
    // is that clip's length.
    if (!collectEvents || s.clips.size() != 1) return;
    const AnimationClip& clip = *s.clips[0].clip;
    if (clip.events.empty()) return;
    double after = p.normalizedTime * len;
    // The interval is open at before and closed at after, so an event on the boundary between two
    // advances is reported once, not twice.
    if (!clip.loop) {
        for (const AnimationEvent& e : clip.events)
            if (e.time > before && e.time <= after) events_.push_back(e.name);
        return;
    }
    // A looping clip passes its events once per lap.
    double lap = std::floor(before / clip.length);
    // With a 2 s clip moving from 3.5 to 4.5 s, laps 1 and 2 are looked at, and an event at 0.2 s
    // is found at 4.2 s. The guard limits the work when a long step covers a great many passes of
    // a short clip.
    for (int guard = 0; guard < 64 && lap * clip.length <= after; ++guard, lap += 1)
        for (const AnimationEvent& e : clip.events) {
            double at = lap * clip.length + e.time;
            if (at > before && at <= after) events_.push_back(e.name);
        }
}

// All conditions must hold together with the exit time. Greater and Less are strict, so a value
// equal to the threshold satisfies neither.
bool Animator::CanFire(const AnimatorController::Transition& t) const {
    if (t.to == current_.state && !t.canTransitionToSelf) return false;
    // The comparison uses total normalized time, not the place within a lap: a looping state at
    // 2.3 is past an exit time of 0.9.
    if (t.hasExitTime && current_.normalizedTime < t.exitTime) return false;
    for (const AnimatorController::Condition& c : t.conditions) {
        float v = values_[c.parameter];
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (v == 0) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (v != 0) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(v > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(v < c.threshold)) return false;
                break;
        }
    }
    return true;
}

// Starts at most one transition per advance. Within each list the first that can fire wins, so
// their order is their priority.
void Animator::EvaluateTransitions() {
    // Those from any state come first.
    const AnimatorController::Transition* chosen = nullptr;
    for (const auto* list :
         {&controller_->transitionsFromAny(), &controller_->transitionsFrom(current_.state)}) {
        for (const AnimatorController::Transition* t : *list) {
            // Most wait on a trigger or bool that is not set: the cheap answer first.
            const auto& first = t->conditions;
            // Only a shortcut: CanFire would refuse such a transition too, so the choice is
            // unchanged.
            if (!first.empty() && first[0].mode == AnimatorConditionMode::If &&
                values_[first[0].parameter] == 0)
                continue;
            if (CanFire(*t)) {
                chosen = t;
                break;
            }
        }
        if (chosen) break;
    }
    if (!chosen) return;
    // Only the triggers named by the transition that fires are cleared; others stay set for a
    // later advance.
    for (int trig : chosen->triggers) values_[trig] = 0;
    // Time run past an exit time belongs to the new state and the fade, so a
    // fade timed to end with a clip does, whatever the frame steps.
    double carry = 0;
    // Must be worked out before StartState replaces current_. For a 1 s state at speed 2 with exit
    // time 0.75, reaching 0.80 leaves 0.05 * 1 / 2 = 0.025 s to carry. At speed 0 there is no such
    // time, and the division is skipped.
    if (chosen->hasExitTime) {
        const AnimatorController::State& s = controller_->states()[current_.state];
        if (s.speed > 0)
            carry = (current_.normalizedTime - chosen->exitTime) * StateLength(current_.state) / s.speed;
    }
    StartState(chosen->to, chosen->duration, 0);
    if (carry <= 0) return;
    // Only the new state gets the carried time; the state being left has already run for the whole
    // step.
    AdvancePlaying(current_, carry, false);
    if (fading_) {
        fadeElapsed_ = static_cast<float>(carry);
        if (fadeElapsed_ >= fadeSeconds_ - kFadeEpsilon) fading_ = false;
    }
}

// Time moves before transitions are tested, so an exit time reached in this step fires in this
// step. A negative delta or speed counts as 0, yet transitions are still tested, so a trigger
// works while time stands still.
void Animator::Advance(float deltaSeconds) {
    // Cleared ahead of the early return so that firedEvents() does not repeat names from an older
    // advance.
    events_.clear();
    if (!controller_ || current_.state < 0) return;
    if (!bindAttempted_) BindTransforms(transform());
    double dt = std::max(0.0f, deltaSeconds) * std::max(0.0f, speed);
    AdvancePlaying(current_, dt, true);
    if (fading_) {
        // The state fading out keeps moving but reports no events; a frozen pose has nothing to
        // advance.
        if (!fadingFromFrozen_) AdvancePlaying(previous_, dt, false);
        fadeElapsed_ += static_cast<float>(dt);
        if (fadeElapsed_ >= fadeSeconds_ - kFadeEpsilon) fading_ = false;
    }
    EvaluateTransitions();
    if (!poseAll_) {
        // Most advances' poses are never read without a window: keep what
        // the pose depends on and work it out if asked.
        pending_ = PoseInputsNow();
        // A copy, because setters may change values_ before the pose is asked for. If nobody asks,
        // the next advance overwrites it and that pose is never computed.
        pendingValues_ = values_;
        posePending_ = true;
        return;
    }
    ComputePose();
    ApplyPose();
}

// Works from the stored inputs, not the present ones, so a Play or SetFloat made since the advance
// does not alter its pose.
void Animator::Settle() {
    if (!posePending_) return;
    posePending_ = false;
    ComputePose(pending_, pendingValues_);
    ApplyPose();
}

void Animator::LateUpdate() { Advance(world().time.deltaTime); }

// --- pose ---

void Animator::SampleState(const Playing& p, Pose& out, const std::vector<float>& values) {
    const AnimatorController::State& s = controller_->states()[p.state];
    out.channels.resize(controller_->skeleton().size());
    BlendWeights(p.state, weights_, values);
    // Children share the state's normalised time, so a walk and a run mixed
    // together put their feet down together.
    auto sampleChild = [&](size_t i, Pose& into) {
        into.channels.resize(out.size());
        into.ResetToRest();
        const ClipBinding& b = s.clips[i];
        // Each clip scales the shared time by its own length. At 1.5, looping clips of 1.2 s and
        // 0.8 s are read at 1.8 s and 1.2 s, which wrap to 0.6 s and 0.4 s, both half way.
        SampleClip(b, b.clip->LocalTime(p.normalizedTime * b.clip->length), into, posed_);
    };
    // Two slots are enough because BlendWeights gives weight to no more than two clips.
    int first = -1, second = -1;
    for (size_t i = 0; i < weights_.size(); ++i) {
        if (weights_[i] <= 0) continue;
        (first < 0 ? first : second) = static_cast<int>(i);
    }
    if (first < 0) {
        out.ResetToRest();
        return;
    }
    sampleChild(first, out);
    if (second < 0) return;
    sampleChild(second, scratchChild_);
    float t = weights_[second] / (weights_[first] + weights_[second]);
    BlendPoses(out, scratchChild_, t, out, posed_);  // channel by channel, so in place is safe
}

// frozen_ is not part of this snapshot, so it must not change while a pose is pending; StartState
// settles first for that reason.
Animator::PoseInputs Animator::PoseInputsNow() const {
    return {current_, previous_, fading_, fadingFromFrozen_, transitionProgress()};
}

void Animator::ComputePose() { ComputePose(PoseInputsNow(), values_); }

// Samples the current state into pose_, then while fading blends from the source in scratch_
// towards it: progress 0 shows only the source, 1 only the current state.
void Animator::ComputePose(const PoseInputs& in, const std::vector<float>& values) {
    if (!controller_ || in.current.state < 0 || (!poseAll_ && posesNothing_)) return;
    SampleState(in.current, pose_, values);
    if (!in.fading) return;
    float t = in.progress;
    if (in.fromFrozen) {
        scratch_ = frozen_;
    } else {
        SampleState(in.previous, scratch_, values);
    }
    BlendPoses(scratch_, pose_, t, pose_, posed_);
}

Vector3 Animator::PositionOf(const std::string& boneOrPoint) const {
    if (!controller_) return {};
    return controller_->skeleton().PositionOf(boneOrPoint, pose());
}

// --- transforms ---

void Animator::BindTransforms(Transform& root) {
    Settle();  // the bones bound until now take the pose first, as they would have
    // The placements read below become the new rest. If a bone still held a pose at that point,
    // the pose would be taken as rest and every later one added on top of it.
    RestoreRest();
    bound_.clear();
    bindAttempted_ = true;
    if (!controller_) return;
    const Skeleton& sk = controller_->skeleton();
    bound_.resize(sk.size());
    for (size_t i = 0; i < sk.size(); ++i) {
        const std::string& n = sk.bones[i].name;
        Transform* t = n.empty() || root.gameObject().name == n ? &root : root.Find(n);
        // An unmatched bone keeps an empty entry, so index i means the same bone in bound_ and in
        // pose_.channels.
        if (!t) continue;
        bound_[i] = {t, t->localPosition(), t->localRotation(), t->localScale()};
    }
}

void Animator::ApplyPose() {
    // bound_ is empty before the first bind and after OnDestroy; the loops then do nothing.
    const size_t n = std::min(bound_.size(), pose_.size());
    auto apply = [&](size_t i) {
        Transform* t = bound_[i].transform.get();
        if (!t) return;
        const ChannelPose& c = pose_.channels[i];
        // Built from the stored rest each time, not from the present placement, so poses do not
        // pile up. Anything else written to these local values is overwritten by the next pose.
        t->SetLocalPosition(bound_[i].restPosition + c.offset);
        t->SetLocalRotation(bound_[i].restRotation * c.rotation);
        t->SetLocalScale(Scale(bound_[i].restScale, c.scale));
    };
    if (posed_.empty()) {
        for (size_t i = 0; i < n; ++i) apply(i);
        return;
    }
    // Only the bones the mask poses: none at all for an animator that poses nothing.
    for (uint32_t i : posedList_)
        if (i < n) apply(i);
}

void Animator::RestoreRest() {
    // Leaves the entries in place; callers clear bound_ themselves once the bones are back at
    // rest.
    for (BoundTransform& b : bound_) {
        Transform* t = b.transform.get();
        if (!t) continue;
        t->SetLocalPosition(b.restPosition);
        t->SetLocalRotation(b.restRotation);
        t->SetLocalScale(b.restScale);
    }
}

void Animator::OnDestroy() { bound_.clear(); }

}  // namespace engine
