#pragma once
// 4x4 matrix for the renderer, column-major as OpenGL reads it: m[col * 4 + row].
#include "engine/core/Math.h"

namespace engine {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    const float* data() const { return m; }

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translate(Vector3 t);
    static Matrix4 Rotate(Quaternion q);
    static Matrix4 Scale(Vector3 s);
    // Translation * rotation * scale, as a Transform places its children.
    static Matrix4 TRS(Vector3 t, Quaternion q, Vector3 s);
    // OpenGL-style projection: the eye looks down -z and depth maps to [-1, 1].
    static Matrix4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);

    Matrix4 operator*(const Matrix4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;     // with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;  // affine part only
    Vector3 MultiplyVector(Vector3 v) const;    // no translation
    // x, y, z, w of M * (p, 1), before the divide.
    void MultiplyHomogeneous(Vector3 p, float out[4]) const;
    Matrix4 Inverse() const;  // general inverse; identity when singular
    Matrix4 Transposed() const;
};

}  // namespace engine
