#pragma once
// A clip is keyframe data: per-channel tracks of rotation, position and scale
// keys, a length, a loop flag and optional named events. Channels are named
// (a bone of a skeleton, or a child path under an animated object; "" is the
// animated object itself), so one clip serves every body built to the same
// names. Keys are relative to the channel's rest pose: rotations are Euler
// degrees applied on top of the rest rotation (Quaternion::Euler order),
// positions are offsets added to the rest position, scales multiply the rest
// scale. A channel a clip has no track for stays at rest.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Linear joins keys with straight segments; Smooth passes a Catmull-Rom curve
// through them that never overshoots a key (flat at turning points and held
// values; looping clips wrap their neighbours, one-shots ease at the ends).
enum class Interpolation { Linear, Smooth };

struct VectorKey {
    float time = 0;  // seconds from the start of the clip
    Vector3 value;
};

struct AnimationTrack {
    std::string target;
    std::vector<VectorKey> rotation;  // Euler degrees; empty = rest rotation
    std::vector<VectorKey> position;  // offsets; empty = rest position
    std::vector<VectorKey> scale;     // factors; empty = rest scale
};

struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    Interpolation interpolation = Interpolation::Smooth;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    const AnimationTrack* FindTrack(const std::string& target) const;
    // Seconds into the clip for a playback time: wrapped for a looping clip,
    // held in [0, length] for a one-shot.
    float LocalTime(double seconds) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// Problems with a clip, each naming the clip and the field; empty when valid.
// A looping clip may end with a key at `length`: it is the seam, the same
// instant as its first key, so it must repeat the first key's value.
std::vector<std::string> ValidateClip(const AnimationClip& clip);

// Value of a key list at `t` seconds (already wrapped or clamped), or
// `fallback` when there are no keys.
Vector3 SampleKeys(const std::vector<VectorKey>& keys, float t, const AnimationClip& clip, Vector3 fallback);

}  // namespace engine
