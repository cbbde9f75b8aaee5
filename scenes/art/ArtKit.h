#pragma once
// Small tools shared by the art builders: colours, materials, flat shapes on
// the ground and objects that draw a mesh.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Mesh.h"

namespace toop::art {

using engine::Color;
using engine::MeshData;
using engine::Vector3;

// Colour arithmetic: scale the brightness, mix two colours, and read "#RRGGBB".
Color Shade(Color c, float factor);
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float a);
Color Hex(const char* rrggbb);
// Perceived brightness 0..1, to pick a readable contrast colour.
float Luma(Color c);

std::shared_ptr<engine::Material> LitMaterial(Color c = Color::white());
std::shared_ptr<engine::Material> UnlitMaterial(Color c = Color::white());
std::shared_ptr<engine::Material> TransparentMaterial(Color c, bool additive = false);

// A child object that draws `data` with one material per submesh.
engine::GameObject* AddMeshObject(engine::World& w, const std::string& name, engine::Transform* parent,
                                  MeshData data, std::vector<std::shared_ptr<engine::Material>> materials);

// Flat shapes in the x-z plane at height y, facing up. Angles are degrees
// about +y measured from +x towards +z.
MeshData FlatArc(Vector3 centre, float radius, float width, float fromDeg, float toDeg, int segments);
MeshData FlatStrip(Vector3 from, Vector3 to, float width);
MeshData FlatDisc(Vector3 centre, float radius, int segments);
MeshData FlatPolygon(const std::vector<Vector3>& convexOutline);
// A box whose top face is `top` (x, z) and bottom face `bottom`, `height`
// tall, centred on the origin: torsos, limbs, stands.
MeshData TaperedBox(engine::Vector2 bottom, engine::Vector2 top, float height);
// A cylinder from a to b (posts, poles, bars).
MeshData Tube(Vector3 a, Vector3 b, float radius, int segments = 10);
// The rotation that turns +y onto `direction`.
engine::Quaternion RotationFromUp(Vector3 direction);
// MeshData::Append that grows the buffers geometrically: models composed of
// thousands of small parts (a crowd) would otherwise copy them at every part.
void AppendPart(MeshData& out, const MeshData& part,
                const engine::Matrix4& placement = engine::Matrix4::Identity());
// Every vertex gets the same uv (a solid patch of an atlas texture).
MeshData& SetUv(MeshData& m, engine::Vector2 uv);

}  // namespace toop::art
