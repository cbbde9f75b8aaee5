/*
 * Plays named clips on an object by blending their poses and writing the result to the target
 * transforms. Play, CrossFade and Stop only change the states; LateUpdate calls Advance, which
 * moves times and weights, has Sample pose the targets, and then switches off states that have
 * ended. Adding or removing a clip rebuilds the channel list shared by all clips. Each channel
 * remembers the rest placement its target had when first sampled, and poses are applied relative
 * to that.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Animation::Warn(const std::string& what) const {
    world().log.Write("Animation " + gameObject().name + ": " + what);
}

// --- clips ---

void Animation::AddClip(AnimationClipPtr newClip, const std::string& name) {
    if (!newClip) return;
    std::string n = name.empty() ? newClip->name : name;
    auto bound = std::make_unique<Bound>();
    bound->state.name = n;
    bound->state.clip = std::move(newClip);
    for (auto& s : states_)
        if (s->state.name == n) {
            // Destroys the old state, so a pointer to it from Find becomes invalid, and the
            // replacement starts out stopped.
            s = std::move(bound);
            RebuildChannels();
            return;
        }
    states_.push_back(std::move(bound));
    RebuildChannels();
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const std::unique_ptr<Bound>& s) { return s->state.name == name; });
    RebuildChannels();
}

AnimationState* Animation::Find(const std::string& name) {
    for (auto& s : states_)
        if (s->state.name == name) return &s->state;
    return nullptr;
}

// Builds channels_.bones and targets_ in the same order, because Sample uses one index for both.
// Every clip is bound again at the end, since a target's index may have changed.
void Animation::RebuildChannels() {
    // The old channels are kept for their rest placements: reading these anew in mid-animation
    // would take an animated placement for the rest, and offsets would pile up.
    std::vector<Channel> old = std::move(targets_);
    targets_.clear();
    channels_.bones.clear();
    for (auto& s : states_)
        for (const AnimationTrack& t : s->state.clip->tracks)
            if (channels_.FindBone(t.target) < 0) channels_.bones.push_back(Bone{t.target, -1, {}, {}});
    for (const Bone& b : channels_.bones) {
        Channel c;
        c.target = b.name;
        // A target animated before keeps the rest placement it had then.
        for (Channel& o : old)
            if (o.target == b.name) c = o;
        targets_.push_back(c);
    }
    for (auto& s : states_) s->binding = BindClip(s->state.clip, channels_);
}

void Animation::BindChannel(Channel& c) {
    // A target that is not found stays unbound and is looked up again at the next sample; once
    // bound, its rest placement is fixed.
    if (c.bound) return;
    Transform* t = c.target.empty() ? &transform() : transform().Find(c.target);
    if (!t) return;
    c.transform = t;
    c.restPosition = t->localPosition();
    c.restRotation = t->localRotation();
    c.restScale = t->localScale();
    c.bound = true;
}

// --- playing ---

bool Animation::Play() {
    if (!clip) return false;
    if (!Find(clip->name)) AddClip(clip);
    return Play(clip->name);
}

// An unknown name returns before the loop, so whatever is playing goes on. A clip that plays
// already is restarted from 0.
bool Animation::Play(const std::string& name) {
    AnimationState* target = Find(name);
    if (!target) {
        Warn("no clip \"" + name + "\"");
        return false;
    }
    for (auto& s : states_) {
        AnimationState& st = s->state;
        st.enabled = &st == target;
        st.weight = st.targetWeight_ = st.enabled ? 1.0f : 0.0f;
        st.fadeRate_ = 0;
        if (st.enabled) st.time = 0;
    }
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* target = Find(name);
    if (!target) {
        Warn("no clip \"" + name + "\"");
        return;
    }
    bool fade = fadeLength > 0;
    for (auto& s : states_) {
        AnimationState& st = s->state;
        bool isTarget = &st == target;
        // A target that is still fading out is enabled, so it skips this block and climbs again
        // from its present time and weight.
        if (isTarget && !st.enabled) {
            st.enabled = true;
            st.time = 0;
            st.weight = fade ? 0.0f : 1.0f;
        }
        if (!st.enabled) continue;
        st.targetWeight_ = isTarget ? 1.0f : 0.0f;
        // The rate covers a full unit of weight: a 0.5 s fade gives 2 per second, so a state at
        // weight 0.4 is gone after 0.2 s.
        st.fadeRate_ = fade ? 1.0f / fadeLength : 0.0f;
        if (!fade) {
            st.weight = st.targetWeight_;
            st.enabled = isTarget;
        }
    }
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->state.enabled = false;
        s->state.weight = s->state.targetWeight_ = 0;
        s->state.time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = Find(name)) {
        s->enabled = false;
        s->weight = s->targetWeight_ = 0;
        s->time = 0;
    }
}

bool Animation::isPlaying() const {
    for (const auto& s : states_)
        if (s->state.enabled) return true;
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    for (const auto& s : states_)
        if (s->state.name == name) return s->state.enabled;
    return false;
}

// --- time ---

WrapMode Animation::ModeOf(const AnimationState& s) const {
    // The state's own mode wins, then the component's, and the clip's loop flag decides when both
    // are Default.
    WrapMode m = s.wrapMode != WrapMode::Default ? s.wrapMode : wrapMode;
    if (m != WrapMode::Default) return m;
    return s.clip->loop ? WrapMode::Loop : WrapMode::Once;
}

float Animation::SampleTime(const AnimationState& s) const {
    float len = s.length();
    if (len <= 0) return 0;
    switch (ModeOf(s)) {
        case WrapMode::Loop: {
            float t = std::fmod(s.time, len);
            // fmod keeps the sign of the time: with length 2, a time of -0.5 stays -0.5 and is
            // lifted to 1.5.
            return t < 0 ? t + len : t;
        }
        case WrapMode::PingPong: {
            float t = std::fmod(s.time, 2 * len);
            if (t < 0) t += 2 * len;
            // With length 2, time 3 gives 1 on the way back, and time 5 wraps to 1 on the way
            // forwards.
            return t <= len ? t : 2 * len - t;
        }
        default:
            return std::clamp(s.time, 0.0f, len);
    }
}

void Animation::Advance(float deltaSeconds) {
    float dt = std::max(0.0f, deltaSeconds);
    for (auto& s : states_) {
        AnimationState& st = s->state;
        if (!st.enabled) continue;
        st.time += dt * st.speed;
        if (st.fadeRate_ > 0) st.weight = Mathf::MoveTowards(st.weight, st.targetWeight_, st.fadeRate_ * dt);
    }
    // Has to come before the ending loop, because Sample skips disabled states. A Once clip of
    // length 1 going from 0.98 to 1.03 is sampled at exactly 1 here and only then switched off.
    Sample();
    // Ends after the last pose has been shown.
    for (auto& s : states_) {
        AnimationState& st = s->state;
        if (!st.enabled) continue;
        // The target weight is tested too, so that a clip just starting its fade-in at weight 0 is
        // not switched off.
        bool fadedOut = st.targetWeight_ == 0 && st.weight <= 0;
        // Played backwards, a Once state ends at time 0, which is where Play puts it; the caller
        // has to set a later time after Play, such as length().
        bool ended = ModeOf(st) == WrapMode::Once && (st.speed >= 0 ? st.time >= st.length() : st.time <= 0);
        if (fadedOut || ended) {
            st.enabled = false;
            st.weight = 0;
        }
    }
}

void Animation::Sample() {
    if (targets_.empty()) return;
    PoseBlender blender(channels_.size());
    float total = 0;
    for (auto& s : states_) {
        const AnimationState& st = s->state;
        if (!st.enabled || st.weight <= 0) continue;
        // Clears what the previous state left in the shared buffer, so channels this clip has no
        // track for count as rest.
        scratch_.channels.assign(channels_.size(), ChannelPose{});
        SampleClip(s->binding, SampleTime(st), scratch_);
        blender.Add(scratch_, st.weight);
        total += st.weight;
    }
    if (total <= 0) return;  // nothing plays: leave the targets where they are
    // Below full weight (fading in from nothing) the rest placement fills in.
    if (total < 1) blender.Add(Pose(channels_.size()), 1 - total);
    blender.Result(pose_);
    // Each target found is set from its rest placement, not moved on from its current one, so
    // frames do not accumulate. This includes targets that no playing clip has a track for, and it
    // overwrites placements set by other code.
    for (size_t i = 0; i < targets_.size(); ++i) {
        Channel& c = targets_[i];
        // Must run before the setters below, or the rest placement would already contain the
        // clip's offset.
        BindChannel(c);
        Transform* t = c.transform.get();
        if (!t) continue;
        const ChannelPose& p = pose_.channels[i];
        t->SetLocalPosition(c.restPosition + p.offset);
        t->SetLocalRotation(c.restRotation * p.rotation);
        t->SetLocalScale(Scale(c.restScale, p.scale));
    }
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::LateUpdate() { Advance(world().time.deltaTime); }

}  // namespace engine
