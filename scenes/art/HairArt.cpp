// The six hair models, each one mesh in its own colour.
#include <array>
#include <cmath>
#include <mutex>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/FootballerBody.h"
#include "scenes/art/LookTables.h"

namespace toop::art {

using engine::Matrix4;
using engine::MeshData;
using engine::Quaternion;
using engine::Vector3;
namespace MB = engine::MeshBuilder;

namespace {

// The head's centre seen from the hair point, and the cap's radii.
const Vector3 kHeadCentre{0, -0.06f, 0.005f};

// The upper part of a shell around the head: triangles above `cutY` (in
// units of the radius), and down to `backCutY` at the back of the head.
MeshData Cap(Vector3 radii, float cutY, float backCutY) {
    // The cuts are tested on a shell centred on the origin, so the move to the head's centre has
    // to come last.
    MeshData shell = Transformed(MB::Sphere(1, 1), Matrix4::Scale(radii));
    MeshData out;
    for (size_t i = 0; i + 2 < shell.indices.size(); i += 3) {
        const auto& a = shell.vertices[shell.indices[i]];
        const auto& b = shell.vertices[shell.indices[i + 1]];
        const auto& c = shell.vertices[shell.indices[i + 2]];
        Vector3 m = (a.position + b.position + c.position) * (1.0f / 3);
        // Dividing by the radii makes the limits independent of the head's size. With Crop's 0.15
        // and -0.35, a triangle at y = -0.2 stays if z is -0.5 but goes if z is 0.5, which bares
        // the face.
        float y = m.y / radii.y, z = m.z / radii.z;
        if (y > cutY || (z < -0.3f && y > backCutY)) {
            // Kept triangles get three vertices of their own, so no index map from the shell is
            // needed.
            uint32_t base = static_cast<uint32_t>(out.vertices.size());
            out.vertices.insert(out.vertices.end(), {a, b, c});
            out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
        }
    }
    return Transformed(out, Matrix4::Translate(kHeadCentre));
}

}  // namespace

// The mesh is laid out around the hair point, not the head's centre. A cut without a case here
// would give an empty mesh.
MeshData BuildHairMesh(int index) {
    const HairStyle& s = HairStyleAt(index);
    const Vector3 cap{0.125f, 0.145f, 0.136f};
    MeshData m;
    switch (s.cut) {
        case HairCut::Crop:
            m.Append(Cap(cap, 0.15f, -0.35f));
            break;
        case HairCut::Buzz:
            // Radii 0.006 smaller than the common cap hold this cut closer to the skull.
            m.Append(Cap({0.119f, 0.139f, 0.13f}, 0.3f, -0.1f));
            break;
        case HairCut::Spikes:
            m.Append(Cap(cap, 0.2f, -0.3f));
            for (int i = 0; i < 7; ++i) {
                float a = i * 2 * engine::kPi / 7;
                Vector3 dir = Vector3{0.5f * std::cos(a), 1, 0.5f * std::sin(a)}.normalized();
                // The start point lies under the cap's surface, about 0.04 out from the axis and
                // 0.11 up, so a spike grows out of the hair without a gap.
                Vector3 at = kHeadCentre + Vector3{dir.x * 0.09f, 0.11f, dir.z * 0.09f};
                m.Append(Transformed(MB::Cone(0.04f, 0.09f, 4),
                                     Matrix4::TRS(at, RotationFromUp(dir), Vector3::one())));
            }
            break;
        case HairCut::Curls:
            m.Append(Cap(cap, 0.1f, -0.4f));
            for (int ring = 0; ring < 2; ++ring)
                for (int i = 0; i < 8; ++i) {
                    // The upper ring is turned by half a step, 22.5 degrees, so its curls sit over
                    // the gaps of the lower one.
                    float a = (i + ring * 0.5f) * 2 * engine::kPi / 8, e = ring == 0 ? 0.35f : 0.8f;
                    Vector3 d{std::cos(a) * std::cos(e), std::sin(e), std::sin(a) * std::cos(e)};
                    // This drops i = 1, 2 and 3 of the lower ring, where z is at least 0.66, and
                    // leaves 13 curls in all. Without the ring test, two upper curls at z = 0.64
                    // would go as well.
                    if (d.z > 0.6f && ring == 0) continue;  // keep the forehead clear
                    m.Append(Transformed(
                        MB::Sphere(0.05f, 0),
                        Matrix4::Translate(kHeadCentre + Vector3{d.x * 0.13f, d.y * 0.15f, d.z * 0.14f})));
                }
            break;
        case HairCut::Long:
            m.Append(Cap(cap, 0.05f, -0.7f));
            m.Append(TaperedBox({0.2f, 0.06f}, {0.24f, 0.08f}, 0.2f),
                     Matrix4::Translate(kHeadCentre + Vector3{0, -0.12f, -0.1f}));
            break;
        case HairCut::Quiff:
            m.Append(Cap(cap, 0.2f, -0.3f));
            m.Append(TaperedBox({0.16f, 0.1f}, {0.2f, 0.12f}, 0.07f),
                     Matrix4::TRS(kHeadCentre + Vector3{0, 0.14f, 0.06f},
                                  Quaternion::AngleAxis(-20, {1, 0, 0}), Vector3::one()));
            break;
    }
    // The colour goes into the mesh after every part has been appended, so the template's material
    // needs none.
    m.SetColor(s.color);
    return m;
}

namespace {

// Each style's geometry never changes: built once a run, copied into each hair.
const MeshData& HairMesh(int index) {
    static std::mutex lock;
    static std::array<std::optional<MeshData>, kHairStyleCount> built;
    std::lock_guard<std::mutex> hold(lock);
    auto& slot = built.at(static_cast<size_t>(index));
    if (!slot) slot = BuildHairMesh(index);
    return *slot;
}

}  // namespace

void RegisterHairTemplates(engine::World& world) {
    for (int i = 0; i < kHairStyleCount; ++i) {
        const std::string name = HairStyleAt(i).templateName;
        world.RegisterTemplate(name, [i, name](engine::World& w) {
            auto mat = LitMaterial();
            mat->doubleSided = true;  // the cap is open underneath
            // A run without a window draws no hair: the same object, with no geometry.
            return AddMeshObject(w, name, nullptr, w.presentation ? HairMesh(i) : MeshData{}, {mat});
        });
    }
}

}  // namespace toop::art
