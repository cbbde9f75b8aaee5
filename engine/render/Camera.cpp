/*
 * Converts between world space, the 0..1 viewport of the camera's rect and drawable pixels, and
 * builds the view and projection matrices. The point conversions work straight from the Transform
 * and the field of view, not through the matrices, so a change to the lens or the axes must be
 * made in both. The projection and the conversions use the size last given to SetScreenSize, by
 * way of pixelRect and aspect.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Camera* Camera::main(World& world) {
    GameObject* go = world.FindWithTag("MainCamera");
    if (!go) return nullptr;
    Camera* c = go->GetComponent<Camera>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

// A size of 0 counts as 1 pixel, so the height that aspect divides by does not vanish with the
// drawable.
void Camera::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

Rect Camera::pixelRect() const {
    return {rect.x * screenWidth_, rect.y * screenHeight_, rect.width * screenWidth_,
            rect.height * screenHeight_};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Inverse of the camera's placement (scale ignored), then z flipped so
    // that the view direction becomes -z as OpenGL expects.
    Matrix4 invRot = Matrix4::Rotate(t.rotation().inverse());
    Matrix4 view = invRot * Matrix4::Translate(-t.position());
    Matrix4 flip = Matrix4::Scale({1, 1, -1});
    return flip * view;
}

Matrix4 Camera::projectionMatrix() const {
    return Matrix4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

// With a field of view of 60, tanHalf is about 0.577: at z = 10 a point 5.77 up gives ndcY = 1 and
// so viewport y = 1, the top edge.
Vector3 Camera::LocalToViewport(Vector3 local) const {
    float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    // Points behind the eye come out mirrored, as with any pinhole; z tells them apart.
    float z = std::fabs(local.z) > 1e-12f ? local.z : 1e-12f;
    float ndcX = local.x / (z * tanHalf * aspect());
    float ndcY = local.y / (z * tanHalf);
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    return LocalToViewport(t.rotation().inverse() * (world - t.position()));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

// Undoes WorldToScreenPoint: the pixel becomes -1..1 and is scaled by half the view's extent at
// depth z. At z = 0 every pixel gives the camera's own position.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = pixelRect();
    float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    float ndcX = ((screen.x - r.x) / r.width) * 2 - 1;
    float ndcY = ((screen.y - r.y) / r.height) * 2 - 1;
    Vector3 local{ndcX * tanHalf * aspect() * screen.z, ndcY * tanHalf * screen.z, screen.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

// Two points under the same pixel, one unit apart in depth, give the direction. Away from the
// centre they lie more than one unit apart, hence the normalizing.
Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

}  // namespace engine
