// Mesh builders and composition: solids must be closed, face outwards and
// carry unit normals, or faces vanish under back-face culling and light wrongly.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

using Key = std::tuple<long, long, long>;
// Rounds a position to a grid of 0.0001, so vertices that differ only in normal or UV, or by float
// noise, count as one point: 0.5 and 0.50001 both give 5000. Without this, flat-shaded faces would
// share no edges and ClosedFault would report holes in sound solids.
Key Weld(Vector3 p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

// Every directed edge has exactly one partner running the other way: the
// surface is closed and consistently wound. Returns the first fault or "".
std::string ClosedFault(const MeshData& m) {
    // Counts how often each edge is run from one welded point to another; the two directions are
    // separate keys.
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            Key a = Weld(m.vertices[m.indices[i + e]].position);
            // The modulo closes the triangle: corners 0-1, 1-2, then 2-0.
            Key b = Weld(m.vertices[m.indices[i + (e + 1) % 3]].position);
            ++edges[{a, b}];
        }
    for (auto& [edge, n] : edges) {
        auto back = edges.find({edge.second, edge.first});
        // Two triangles running an edge the same way mean that one of them is flipped or doubled,
        // or that more than two faces meet there.
        if (n != 1) return "an edge is used " + std::to_string(n) + " times in one direction";
        if (back == edges.end() || back->second != 1) return "an edge has no partner: the surface has a hole";
    }
    return "";
}

// Sums the signed volumes of the tetrahedra from the origin to each triangle. On a closed surface
// the parts outside the solid cancel, so the origin may lie anywhere; inward winding makes the
// total negative. For the 2 x 3 x 4 box, a triangle on an x face has area 6 at distance 1 and adds
// 6 x 1 / 3 = 2, and twelve such shares give 24.
float SignedVolume(const MeshData& m) {
    float v = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        v += Dot(a, Cross(b, c)) / 6;
    }
    return v;
}

// Normals of unit length that lean the way the triangle's winding faces.
void ExpectUnitNormalsAlongWinding(const MeshData& m, const std::string& name) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
    ASSERT_FALSE(m.indices.empty()) << name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    for (const Vertex& v : m.vertices) ASSERT_NEAR(v.normal.magnitude(), 1, 1e-4) << name;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                     &c = m.vertices[m.indices[i + 2]];
        // The length of this cross product is twice the triangle's area, so zero means its corners
        // coincide or lie on one line.
        Vector3 face = Cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(face.magnitude(), 0) << name << ": degenerate triangle " << i / 3;
        // Only the sign is tested, so smooth normals pass as long as they lean less than 90
        // degrees from the face.
        for (const Vertex* v : {&a, &b, &c})
            ASSERT_GT(Dot(face, v->normal), 0) << name << " triangle " << i / 3;
    }
}

struct SolidCase {
    const char* name;
    std::function<MeshData()> make;
    float volume;     // of the ideal shape
    float tolerance;  // relative; facets cut a little off curved shapes
};

// Volumes follow from the arguments. The capsule of radius 0.5 and height 3 is a cylinder of
// length 2 (1.5708) plus a sphere (0.5236), 2.0944 in all. A height of 1 with radius 1 leaves no
// room for a cylinder, so a full sphere of 4.18879 is expected.
const SolidCase kSolids[] = {
    {"box",
     [] {
         return MeshBuilder::Box({2, 3, 4});
     },
     24, 1e-4f},
    {"sphere", [] { return MeshBuilder::Sphere(1, 2); }, 4.18879f, 0.05f},
    {"smooth sphere", [] { return MeshBuilder::Sphere(1, 1, true); }, 4.18879f, 0.2f},
    {"cylinder", [] { return MeshBuilder::Cylinder(1, 2, 24); }, 6.28319f, 0.02f},
    {"smooth cylinder", [] { return MeshBuilder::Cylinder(1, 2, 24, true); }, 6.28319f, 0.02f},
    {"cone", [] { return MeshBuilder::Cone(1, 3, 24); }, 3.14159f, 0.02f},
    {"capsule", [] { return MeshBuilder::Capsule(0.5f, 3, 16); }, 2.09440f, 0.05f},
    {"short capsule (a sphere)", [] { return MeshBuilder::Capsule(1, 1, 12); }, 4.18879f, 0.12f},
};

TEST(RenderMeshBuilders, SolidsAreClosedOutwardFacingWithUnitNormals) {
    for (const SolidCase& c : kSolids) {
        MeshData m = c.make();
        EXPECT_EQ(ClosedFault(m), "") << c.name;
        ExpectUnitNormalsAlongWinding(m, c.name);
        float v = SignedVolume(m);
        // Checked apart from the size so that a flipped solid is reported as such and not merely
        // as a wrong volume.
        EXPECT_GT(v, 0) << c.name << ": faces wound inwards";
        EXPECT_NEAR(v, c.volume, c.volume * c.tolerance) << c.name;
    }
}

TEST(RenderMeshBuilders, SolidsAreCentredOnTheOrigin) {
    for (const SolidCase& c : kSolids) {
        Bounds b = c.make().CalculateBounds();
        EXPECT_LT(b.center.magnitude(), 1e-3) << c.name;
    }
    Bounds capsule = MeshBuilder::Capsule(0.5f, 3).CalculateBounds();
    // Extents are half sizes, so a height of 3 gives 1.5.
    EXPECT_NEAR(capsule.extents.y, 1.5f, 1e-4) << "height is tip to tip";
    EXPECT_NEAR(capsule.extents.x, 0.5f, 1e-4);
}

TEST(RenderMeshBuilders, FlatShapesFaceTheirSideWithUnitNormals) {
    struct Case {
        const char* name;
        MeshData m;
        Vector3 facing;
    };
    const Case cases[] = {{"plane", MeshBuilder::Plane(4, 2, 3, 2), {0, 1, 0}},
                          {"quad", MeshBuilder::Quad(2, 1), {0, 0, -1}},
                          {"disc", MeshBuilder::Disc(1, 16), {0, 1, 0}},
                          {"ring", MeshBuilder::Ring(0.5f, 1, 16), {0, 1, 0}}};
    for (const Case& c : cases) {
        ExpectUnitNormalsAlongWinding(c.m, c.name);
        // Two unit vectors have a dot product of 1 only when they coincide, so this pins each
        // normal to the facing direction, which the sign test in the helper does not.
        for (const Vertex& v : c.m.vertices) EXPECT_NEAR(Dot(v.normal, c.facing), 1, 1e-5) << c.name;
    }
    Bounds plane = MeshBuilder::Plane(4, 2, 3, 2).CalculateBounds();
    EXPECT_NEAR(plane.extents.x, 2, 1e-5);
    EXPECT_NEAR(plane.extents.z, 1, 1e-5);
    // 3 x 2 cells of two triangles each.
    EXPECT_EQ(MeshBuilder::Plane(4, 2, 3, 2).triangleCount(), 12);
}

TEST(RenderMeshBuilders, FacesTurnedToTheCameraRunClockwiseOnScreen) {
    // The GL backend culls with clockwise front faces; a builder wound the
    // other way would show only its inside.
    World world;
    world.log.echo = false;
    GameObject* go = world.CreateGameObject("Cam");
    Camera* cam = go->AddComponent<Camera>();
    // Above and to one side, so solids show several faces and the upward-facing plane and ring are
    // seen from their front.
    go->transform().SetPosition({3, 6, -10});
    go->transform().LookAt({0, 0, 0});
    std::vector<std::pair<const char*, MeshData>> shapes;
    for (const SolidCase& c : kSolids) shapes.emplace_back(c.name, c.make());
    shapes.emplace_back("plane", MeshBuilder::Plane(2, 2));
    shapes.emplace_back("ring", MeshBuilder::Ring(0.5f, 1));
    for (auto& [name, m] : shapes) {
        int front = 0;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                    c = m.vertices[m.indices[i + 2]].position;
            Vector3 n = Cross(b - a, c - a);
            // The dot product over the length of n is the camera's distance in front of the
            // triangle's plane. Scaling by that length makes the limit 0.0001 units for large and
            // small triangles alike, and skips edge-on ones, whose screen area is too near zero
            // for its sign to mean anything.
            if (Dot(n, go->transform().position() - a) <= 1e-4f * n.magnitude()) continue;  // turned away
            Vector3 sa = cam->WorldToScreenPoint(a), sb = cam->WorldToScreenPoint(b),
                    sc = cam->WorldToScreenPoint(c);
            // Twice the signed area on screen, where y points up, so clockwise is negative: (0,0),
            // (0,1), (1,0) gives 0 x 0 - 1 x 1 = -1.
            float area2 = (sb.x - sa.x) * (sc.y - sa.y) - (sc.x - sa.x) * (sb.y - sa.y);
            EXPECT_LT(area2, 0) << name << " triangle " << i / 3;
            ++front;
        }
        // Without this, a shape whose triangles were all skipped would pass untested.
        EXPECT_GT(front, 0) << name;
    }
}

TEST(RenderMeshCompose, AppendPlacesPartsAndKeepsMirroredPartsFacingOut) {
    MeshData model;
    model.Append(MeshBuilder::Box({1, 1, 1}), Matrix4::Translate({5, 0, 0}));
    // A mirrored copy (a left arm made from a right one) must not turn inside out.
    model.Append(MeshBuilder::Box({1, 1, 1}),
                 Matrix4::TRS({-5, 0, 0}, Quaternion::AngleAxis(30, {0, 1, 0}), {-1, 2, 1}));
    // The two boxes do not touch, so no edges weld between them and each has to be closed by
    // itself.
    EXPECT_EQ(ClosedFault(model), "");
    ExpectUnitNormalsAlongWinding(model, "composed");
    // The mirrored box is scaled by -1, 2 and 1, so its volume is 2. Had Append left its winding
    // alone, it would count as -2 and the sum would be -1.
    EXPECT_NEAR(SignedVolume(model), 1 + 2, 1e-3);
    Bounds b = model.CalculateBounds();
    EXPECT_NEAR(b.max().x, 5.5f, 1e-4);
    EXPECT_NEAR(b.max().y, 1.0f, 1e-4) << "the y scale of 2 reaches y = 1";
}

TEST(RenderMeshCompose, NewSubMeshesKeepTheirIndexRanges) {
    MeshData m;
    // The flag starts a new submesh. On an empty mesh that must become submesh 0 with no empty one
    // before it, as the count of 2 below confirms.
    m.Append(MeshBuilder::Box({1, 1, 1}), Matrix4::Identity(), true);        // 12 triangles
    m.Append(MeshBuilder::Box({1, 1, 1}), Matrix4::Translate({0, 1, 0}));    // joins submesh 0
    m.Append(MeshBuilder::Disc(1, 8), Matrix4::Translate({0, 2, 0}), true);  // 8 triangles
    ASSERT_EQ(m.subMeshCount(), 2);
    EXPECT_EQ(m.GetSubMesh(0).firstIndex, 0u);
    EXPECT_EQ(m.GetSubMesh(0).indexCount, 24u * 3);
    // Ranges count indices, not triangles: two boxes of 12 triangles fill indices 0 to 71, so the
    // disc starts at 72.
    EXPECT_EQ(m.GetSubMesh(1).firstIndex, 24u * 3);
    EXPECT_EQ(m.GetSubMesh(1).indexCount, 8u * 3);
    // Flat shading keeps the ranges.
    MeshData flat = FlatShaded(m);
    EXPECT_EQ(flat.GetSubMesh(1).firstIndex, 24u * 3);
    // A plain mesh is one submesh of all its indices.
    MeshData plain = MeshBuilder::Box({1, 1, 1});
    EXPECT_EQ(plain.subMeshCount(), 1);
    EXPECT_EQ(plain.GetSubMesh(0).indexCount, plain.indices.size());
}

TEST(RenderMeshCompose, FlatShadingGivesEachCornerItsFaceNormal) {
    MeshData smooth = MeshBuilder::Sphere(1, 1, true);
    MeshData flat = FlatShaded(smooth);
    // Corners can no longer share a vertex once each carries its own face's normal, so there is
    // one vertex per index.
    EXPECT_EQ(flat.vertices.size(), smooth.indices.size());
    for (size_t i = 0; i + 2 < flat.indices.size(); i += 3) {
        const Vertex &a = flat.vertices[flat.indices[i]], &b = flat.vertices[flat.indices[i + 1]];
        EXPECT_EQ(a.normal, b.normal);
    }
    ExpectUnitNormalsAlongWinding(flat, "flat sphere");
}

TEST(RenderMeshCompose, MeshBoundsFollowItsData) {
    auto mesh = Mesh::Create(MeshBuilder::Box({2, 2, 2}));
    EXPECT_NEAR(mesh->bounds().extents.x, 1, 1e-5);
    uint64_t v = mesh->version();
    // SetData replaces the geometry of the same Mesh object, so holders of the pointer see the
    // move; bounds and version must both follow without another call.
    mesh->SetData(Transformed(MeshBuilder::Box({2, 2, 2}), Matrix4::Translate({0, 3, 0})));
    EXPECT_NEAR(mesh->bounds().center.y, 3, 1e-5);
    EXPECT_GT(mesh->version(), v) << "a changed mesh must be uploaded again";
}

}  // namespace
}  // namespace engine
