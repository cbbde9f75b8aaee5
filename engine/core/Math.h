/*
 * Supplies the value types and free functions that positions, rotations, boxes and scalar easing
 * are computed with. Operators return new values, apart from the compound assignments, so calls
 * chain without touching their inputs. Rotations are unit quaternions: they are built from axes or
 * Euler angles, combined with the product and applied to vectors with the second operator*.
 * Divisions by a length or a range are mostly guarded by a small threshold, which decides what a
 * degenerate input yields.
 */
#pragma once
// Vector, rotation and colour types with the conventions the game expects:
// y is up, x runs along the scene's length, angles are in degrees, and a vector
// shorter than 1e-5 normalises to zero.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
constexpr float kNormaliseEpsilon = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // The threshold avoids blowing up a tiny length into a random direction or dividing by
        // zero; {3, 4} has length 5 and gives {0.6, 0.8}.
        return m > kNormaliseEpsilon ? Vector2{x / m, y / m} : Vector2{};
    }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Compares components exactly, so two results that differ only by rounding are unequal.
    bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > kNormaliseEpsilon ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the operands sets the sign: right() crossed with up() gives forward(), and swapping
// them gives its negative.
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
// The distance on the ground (x and z), whatever the heights.
inline float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
inline Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    // Clamping t means the result never runs past either end: t = 1.5 is treated as 1.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Returning the target itself ends the motion exactly, without jitter around it: from 10 away
    // in steps of 3, three calls leave 1 and the fourth lands. The test for zero keeps the
    // division below defined when maxDelta is negative.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}
// Unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
inline float Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the ratio of parallel vectors just past 1, where acos would return NaN.
    float c = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * kRad2Deg;
}
// Signed angle about an axis, in degrees, in (-180, 180].
inline float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float a = Angle(from, to);
    // The cross product points along the axis for a positive turn: from forward() to right() about
    // up() is +90. Opposite vectors have a zero cross product and so come out as +180.
    return Dot(axis, Cross(from, to)) < 0 ? -a : a;
}
inline Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    // Comparing squares spares the square root for vectors already short enough.
    if (sq > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 n) {
    float sq = n.sqrMagnitude();
    if (sq < 1e-15f) return v;
    // Dividing by the squared length lets n have any length: v {1, 2, 0} with n {0, 2, 0} has dot
    // 4 and square 4, leaving {1, 0, 0}.
    return v - n * (Dot(v, n) / sq);
}

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {}; }
    // The product applies b first and this rotation second, so swapping the operands generally
    // changes the result.
    Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // Rotates with two cross products instead of a full q * v * inverse product; this holds only
    // for a quaternion of unit length.
    Vector3 operator*(Vector3 v) const {
        Vector3 q{x, y, z};
        Vector3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }
    bool operator==(const Quaternion&) const = default;
    // Negating the vector part inverts only unit quaternions; normalise others first.
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    Quaternion normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 0 ? Quaternion{x / m, y / m, z / m, w / m} : Quaternion{};
    }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.normalized();
        // A quaternion carries half its angle, so 90 degrees about y becomes roughly {0, 0.707, 0,
        // 0.707}.
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Rotation applied as z, then x, then y (yaw outermost), degrees.
    static Quaternion Euler(float ex, float ey, float ez) {
        // AngleAxis(ey, y) * AngleAxis(ex, x) * AngleAxis(ez, z) written out:
        // most terms of the products vanish (clips turn every bone this way).
        const float hx = ex * kDeg2Rad * 0.5f, hy = ey * kDeg2Rad * 0.5f, hz = ez * kDeg2Rad * 0.5f;
        const float sx = std::sin(hx), cx = std::cos(hx), sy = std::sin(hy), cy = std::cos(hy);
        const float sz = std::sin(hz), cz = std::cos(hz);
        // These four terms are yaw times pitch; the return line multiplies that by the roll, whose
        // x and y parts are zero.
        const float px = cy * sx, py = sy * cx, pz = -sy * sx, pw = cy * cx;
        return {px * cz + py * sz, py * cz - px * sz, pw * sz + pz * cz, pw * cz - pz * sz};
    }
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    Vector3 eulerAngles() const;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
};

// Rectangle in a plane: (x, y) is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // The minimum edges belong to the rectangle and the maximum edges do not, so a point on the
    // border of two adjoining rectangles lies in one only.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// Axis-aligned box given by centre and half-extents.
struct Bounds {
    Vector3 center, extents;
    // Unlike Rect, the box includes its faces on both sides; a zero extent still contains points
    // exactly at the centre on that axis.
    bool Contains(Vector3 p) const {
        return std::fabs(p.x - center.x) <= extents.x && std::fabs(p.y - center.y) <= extents.y &&
               std::fabs(p.z - center.z) <= extents.z;
    }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
};

namespace Mathf {
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// An empty range gives 0 instead of dividing by zero. Reversed ends work too: from 10 to 0, the
// value 7.5 gives 0.25.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float c, float t, float d) {
    return std::fabs(t - c) <= d ? t : c + (t > c ? d : -d);
}
// Zero counts as positive, so the result can be used as a factor without cancelling it.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0.5 stays
    // 0.5.
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}
inline float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference, so the result may need one turn added or taken off:
    // 350 to 10 gives -340, then 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
}  // namespace Mathf

}  // namespace engine
