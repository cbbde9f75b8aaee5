#include "engine/anim/AnimationClip.h"

#include <cmath>

namespace engine {

const AnimationTrack* AnimationClip::FindTrack(const std::string& target) const {
    for (const AnimationTrack& t : tracks)
        if (t.target == target) return &t;
    return nullptr;
}

float AnimationClip::LocalTime(double seconds) const {
    if (length <= 0) return 0;
    if (!loop) return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(length)));
    double t = std::fmod(seconds, static_cast<double>(length));
    if (t < 0) t += length;
    // fmod can hand back `length` itself through rounding; that is the start.
    return t >= length ? 0.0f : static_cast<float>(t);
}

namespace {

void CheckKeys(const std::vector<VectorKey>& keys, const AnimationClip& clip, const std::string& where,
               std::vector<std::string>& out) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const VectorKey& k = keys[i];
        std::string at = where + " key " + std::to_string(i);
        if (!std::isfinite(k.time) || !std::isfinite(k.value.x) || !std::isfinite(k.value.y) ||
            !std::isfinite(k.value.z))
            out.push_back(at + ": not a finite number");
        else if (k.time < 0 || k.time > clip.length)
            out.push_back(at + ": time " + std::to_string(k.time) + " outside [0, length]");
        if (i > 0 && !(keys[i - 1].time < k.time)) out.push_back(at + ": time not after the previous key");
    }
    // A loop's key at its length is the same instant as its first key.
    if (clip.loop && keys.size() > 1 && keys.back().time >= clip.length &&
        (keys.back().value - keys.front().value).magnitude() > 1e-4f)
        out.push_back(where + " key " + std::to_string(keys.size() - 1) +
                      ": a looping clip's key at its length must repeat its first key");
}

// Keys a looping clip samples: a last key at `length` is the seam, the same
// instant as the first key, so it is left out of the cycle.
size_t CycleKeyCount(const std::vector<VectorKey>& keys, const AnimationClip& clip) {
    size_t n = keys.size();
    if (clip.loop && n > 1 && keys[n - 1].time >= clip.length) --n;
    return n;
}

struct KeyRef {
    float time;
    Vector3 value;
};

// Key j of the endless repetition of a looping clip's cycle.
KeyRef CycleKey(const std::vector<VectorKey>& keys, size_t n, long j, float length) {
    // j is at most a lap or two away from the cycle: stepping beats dividing.
    long ni = static_cast<long>(n);
    long idx = j, lap = 0;
    while (idx < 0) {
        idx += ni;
        --lap;
    }
    while (idx >= ni) {
        idx -= ni;
        ++lap;
    }
    return {keys[idx].time + static_cast<float>(lap) * length, keys[idx].value};
}

Vector3 Hermite(KeyRef a, KeyRef b, Vector3 ma, Vector3 mb, float t) {
    float h = b.time - a.time;
    if (h <= 0) return b.value;
    float u = (t - a.time) / h;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return a.value * h00 + ma * (h10 * h) + b.value * h01 + mb * (h11 * h);
}

// Catmull-Rom tangent at `cur`, flattened per component where `cur` is a
// turning point or repeats a neighbour, so that the curve never overshoots a
// key: a held pose stays held, and a foot that keys put on the ground does not
// dip below it in between.
Vector3 Tangent(KeyRef prev, KeyRef cur, KeyRef next) {
    float span = next.time - prev.time;
    if (!(span > 0)) return {};
    auto one = [&](float p, float c, float n) {
        float in = c - p, out = n - c;
        return in * out > 0 ? (n - p) / span : 0.0f;
    };
    return {one(prev.value.x, cur.value.x, next.value.x), one(prev.value.y, cur.value.y, next.value.y),
            one(prev.value.z, cur.value.z, next.value.z)};
}

}  // namespace

std::vector<std::string> ValidateClip(const AnimationClip& clip) {
    std::vector<std::string> out;
    std::string name = "clip \"" + clip.name + "\"";
    if (clip.name.empty()) out.push_back("clip without a name");
    if (!(clip.length > 0) || !std::isfinite(clip.length)) out.push_back(name + ": length must be above 0");
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& t = clip.tracks[i];
        std::string where = name + " track \"" + t.target + "\"";
        for (size_t j = 0; j < i; ++j)
            if (clip.tracks[j].target == t.target) out.push_back(where + ": target appears twice");
        CheckKeys(t.rotation, clip, where + " rotation", out);
        CheckKeys(t.position, clip, where + " position", out);
        CheckKeys(t.scale, clip, where + " scale", out);
    }
    for (size_t i = 0; i < clip.events.size(); ++i) {
        const AnimationEvent& e = clip.events[i];
        if (e.time < 0 || e.time > clip.length)
            out.push_back(name + " event \"" + e.name + "\": time outside [0, length]");
        if (i > 0 && clip.events[i - 1].time > e.time)
            out.push_back(name + " event \"" + e.name + "\": events not sorted by time");
    }
    return out;
}

Vector3 SampleKeys(const std::vector<VectorKey>& keys, float t, const AnimationClip& clip, Vector3 fallback) {
    size_t n = CycleKeyCount(keys, clip);
    if (n == 0) return fallback;
    if (n == 1) return keys[0].value;
    const bool smooth = clip.interpolation == Interpolation::Smooth;

    if (!clip.loop) {
        if (t <= keys[0].time) return keys[0].value;
        if (t >= keys[n - 1].time) return keys[n - 1].value;
        size_t i = 0;
        while (i + 1 < n && keys[i + 1].time <= t) ++i;
        KeyRef a{keys[i].time, keys[i].value}, b{keys[i + 1].time, keys[i + 1].value};
        if (!smooth) return engine::Lerp(a.value, b.value, (t - a.time) / (b.time - a.time));
        // The ends of a one-shot have flat tangents: it eases into its first
        // and out of its last pose.
        Vector3 ma = i == 0 ? Vector3{} : Tangent({keys[i - 1].time, keys[i - 1].value}, a, b);
        Vector3 mb = i + 2 >= n ? Vector3{} : Tangent(a, b, {keys[i + 2].time, keys[i + 2].value});
        return Hermite(a, b, ma, mb, t);
    }

    // Looping: find the segment [j, j + 1] of the endless cycle that holds t.
    long j = -1;
    for (size_t i = 0; i < n && keys[i].time <= t; ++i) j = static_cast<long>(i);
    KeyRef a = CycleKey(keys, n, j, clip.length), b = CycleKey(keys, n, j + 1, clip.length);
    if (!smooth) {
        float h = b.time - a.time;
        return h > 0 ? engine::Lerp(a.value, b.value, (t - a.time) / h) : b.value;
    }
    Vector3 ma = Tangent(CycleKey(keys, n, j - 1, clip.length), a, b);
    Vector3 mb = Tangent(a, b, CycleKey(keys, n, j + 2, clip.length));
    return Hermite(a, b, ma, mb, t);
}

}  // namespace engine
