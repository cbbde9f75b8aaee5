#pragma once
// The legacy one-clip player for simple interface and prop animations: named
// clips on one object, played or cross-faded by name, each with its own time,
// speed and wrap mode. Tracks target the object itself ("") or children by
// name or "a/b" path; keys are offsets from the placement the targets had when
// first animated, so one clip serves objects placed anywhere. Advances after
// all per-frame updates (LateUpdate) by the scaled frame delta.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

enum class WrapMode {
    Default,  // the clip's own loop flag: Loop or Once
    Once,     // stops at the end, leaving the last pose
    Loop,
    PingPong,      // forwards, then backwards, and again
    ClampForever,  // holds the last pose and keeps playing
};

struct AnimationState {
    std::string name;
    AnimationClipPtr clip;
    float time = 0;  // seconds since it started, times its speed
    float speed = 1;
    float weight = 0;
    bool enabled = false;  // playing
    WrapMode wrapMode = WrapMode::Default;

    float length() const { return clip ? clip->length : 0; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void SetNormalizedTime(float t) { time = t * length(); }

private:
    friend class Animation;
    float targetWeight_ = 0;
    float fadeRate_ = 0;  // weight per second; 0 = jump
};

class Animation : public Component {
public:
    AnimationClipPtr clip;                  // the default clip, played by Play() and on start
    bool playAutomatically = true;          // play `clip` before the first frame
    WrapMode wrapMode = WrapMode::Default;  // for states whose own mode is Default

    // Adds a clip under `name` (default: the clip's own name), replacing one of
    // that name. A null clip is ignored.
    void AddClip(AnimationClipPtr newClip, const std::string& name = "");
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // Starts the default clip, or the named one, from its beginning and stops
    // every other; false (and a log line) for an unknown name.
    bool Play();
    bool Play(const std::string& name);
    // Fades the named clip in over `fadeLength` seconds and the others out; a
    // clip that plays already keeps its time. 0 switches at once.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // The state of a clip (its speed, time, wrap mode), or nullptr.
    AnimationState* operator[](const std::string& name) { return Find(name); }
    AnimationState* Find(const std::string& name);

    void Advance(float deltaSeconds);
    // Applies the current states to the targets now, without advancing.
    void Sample();

    void Start() override;
    void LateUpdate() override;

private:
    struct Channel {
        std::string target;
        Ref<Transform> transform;
        bool bound = false;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
    };
    struct Bound {
        AnimationState state;
        ClipBinding binding;
    };

    WrapMode ModeOf(const AnimationState& s) const;
    float SampleTime(const AnimationState& s) const;
    void RebuildChannels();
    void BindChannel(Channel& c);
    void Warn(const std::string& what) const;

    std::vector<std::unique_ptr<Bound>> states_;  // stable addresses for operator[]
    Skeleton channels_;                           // flat: one "bone" per target
    std::vector<Channel> targets_;
    Pose pose_, scratch_;
};

}  // namespace engine
