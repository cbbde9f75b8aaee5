/*
 * Holds the longer quaternion operations. RotateTowards is built on Angle and Slerp, while
 * eulerAngles rebuilds a rotation with Euler to find the roll. Slerp and Angle expect unit
 * quaternions and treat q and -q as the same rotation.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    // A direction too short to normalise gives the identity rotation.
    if (f.sqrMagnitude() == 0.0f) return {};
    Vector3 r = Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // Looking straight along the up axis: pick any perpendicular right.
        r = Cross(Vector3{0, 0, 1}, f).normalized();
        // Reached when forward and up both lie along z; x is then perpendicular to forward.
        if (r.sqrMagnitude() == 0.0f) r = Cross(Vector3{1, 0, 0}, f).normalized();
    }
    Vector3 u = Cross(f, r);
    // Rotation matrix with columns r, u, f converted to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // In each branch s is four times the component found directly, and the tests pick one that is
    // not near zero to divide by. For the identity, trace is 3, s is 4 and w is 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Flipping all signs keeps the rotation but makes the blend take the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For rotations less than about 3.6 degrees apart the sine below nears zero, so a normalised
    // straight blend is used.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value keeps the result within 0 to 180 degrees; rounding above 1 would make
    // acos return NaN.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Returning `to` itself ends the turn exactly. With 90 degrees left and a limit of 30, the
    // blend factor is 1/3.
    if (angle <= maxDegrees || angle == 0.0f) return to;
    return Slerp(from, to, maxDegrees / angle);
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): yaw about y, pitch about x, roll about z.
    Vector3 f = *this * Vector3::forward();
    Vector3 u = *this * Vector3::up();
    float yaw = std::atan2(f.x, f.z) * kRad2Deg;
    // Positive pitch tips forward downwards: at 30 degrees f.y is -0.5, hence the minus sign.
    float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kRad2Deg;
    Quaternion noRoll = Euler(pitch, yaw, 0);
    Vector3 u0 = noRoll * Vector3::up();
    // Roll is what remains between the up vector without roll and the real one, measured about
    // forward.
    float roll = SignedAngle(u0, u, f);
    // Moves negative angles into the positive range: -90 becomes 270.
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

}  // namespace engine
