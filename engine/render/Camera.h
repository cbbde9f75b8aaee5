#pragma once
// A view into the scene: where it looks from is its Transform (looking along
// forward, +z), the lens is the vertical field of view. Screen points are in
// pixels of the drawable with the origin at the bottom left; the renderer
// tells every camera the drawable size before it draws.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color clearColor{0.56f, 0.78f, 0.94f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;                     // cameras draw in rising depth order
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws GameObject::layer n
    Rect rect{0, 0, 1, 1};               // part of the screen, 0..1

    // The enabled camera on the active object tagged "MainCamera", or nullptr.
    static Camera* main(World& world);

    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    Rect pixelRect() const;
    float aspect() const;

    // World to eye space the GL way (the eye looks down -z).
    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;

    // x, y in pixels (origin bottom left); z = distance in front of the camera
    // along its view direction, negative for points behind it.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // x, y in 0..1 of the camera's rect; z as above.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The point at distance z in front of the camera under pixel (x, y).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the pixel, unit direction.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2{screen.x, screen.y}); }

private:
    // Camera-local point (x right, y up, z along the view) to the viewport.
    Vector3 LocalToViewport(Vector3 local) const;
    int screenWidth_ = 1280, screenHeight_ = 720;
};

}  // namespace engine
