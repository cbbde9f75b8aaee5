/*
 * Supplies the art builders with colours, materials and procedural meshes. The flat shapes are all
 * assembled from UpTri, which fixes the winding, so their callers may list points in either
 * direction. Solid parts come from TaperedBox and Tube, can be merged with AppendPart, and reach
 * the scene through AddMeshObject. The functions share no state: mesh builders return their data
 * by value, and AppendPart and SetUv change the mesh they are given.
 */
#include "scenes/art/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace toop::art {

using engine::Vector2;

// A factor above 1 brightens until a channel clips: 0.8 at factor 1.5 gives 1.2, held at 1. Alpha
// is left as it is.
Color Shade(Color c, float f) {
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f),
            c.a};
}

// Alpha is mixed too, and t is not clamped, so values outside 0..1 run past the two colours.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

Color Hex(const char* s) {
    if (*s == '#') ++s;
    // The low 24 bits are split into channels: "#FF8000" gives 255, 128 and 0, so about {1, 0.5,
    // 0}. Text without hex digits parses as 0 and gives black; alpha is always 1.
    unsigned v = static_cast<unsigned>(std::strtoul(s, nullptr, 16));
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1};
}

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

std::shared_ptr<engine::Material> LitMaterial(Color c) {
    return engine::Material::Create(engine::ShaderKind::Lit, c);
}

std::shared_ptr<engine::Material> UnlitMaterial(Color c) {
    return engine::Material::Create(engine::ShaderKind::Unlit, c);
}

std::shared_ptr<engine::Material> TransparentMaterial(Color c, bool additive) {
    auto m = engine::Material::Create(engine::ShaderKind::TransparentUnlit, c);
    if (additive) m->blend = engine::BlendMode::Additive;
    return m;
}

engine::GameObject* AddMeshObject(engine::World& w, const std::string& name, engine::Transform* parent,
                                  MeshData data, std::vector<std::shared_ptr<engine::Material>> materials) {
    engine::GameObject* obj = w.CreateGameObject(name, parent);
    auto* r = obj->AddComponent<engine::MeshRenderer>();
    // Mesh data and materials are taken by value and moved on, so a caller that passes temporaries
    // avoids copying the buffers.
    r->mesh = engine::Mesh::Create(std::move(data), name);
    r->materials = std::move(materials);
    return obj;
}

namespace {

// Appends a triangle that faces +y whatever order the corners come in.
void UpTri(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc) {
    // A negative y in the cross product means the triangle faces down. For a at the origin, b on
    // +x and c on +z it is -1, so b and c trade places, and their uvs with them to keep the
    // texture attached to the right corners.
    if (Cross(b - a, c - a).y < 0) {
        std::swap(b, c);
        std::swap(ub, uc);
    }
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const Vector3 up{0, 1, 0};
    m.vertices.push_back({a, up, ua});
    m.vertices.push_back({b, up, ub});
    m.vertices.push_back({c, up, uc});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

Vector3 OnCircle(Vector3 c, float r, float deg) {
    float a = deg * engine::kDeg2Rad;
    return {c.x + r * std::cos(a), c.y, c.z + r * std::sin(a)};
}

}  // namespace

// The radius is the middle of the band: radius 6 and width 0.2 cover 5.9 to 6.1. u runs along the
// arc and v across it from the inner edge. At least one segment is drawn, whatever count is
// passed.
MeshData FlatArc(Vector3 c, float radius, float width, float fromDeg, float toDeg, int segments) {
    MeshData m;
    segments = std::max(1, segments);
    const float r0 = radius - width * 0.5f, r1 = radius + width * 0.5f;
    for (int i = 0; i < segments; ++i) {
        float a0 = fromDeg + (toDeg - fromDeg) * i / segments;
        float a1 = fromDeg + (toDeg - fromDeg) * (i + 1) / segments;
        float u0 = float(i) / segments, u1 = float(i + 1) / segments;
        Vector3 p0 = OnCircle(c, r0, a0), p1 = OnCircle(c, r1, a0), p2 = OnCircle(c, r1, a1),
                p3 = OnCircle(c, r0, a1);
        UpTri(m, p0, p1, p2, {u0, 0}, {u0, 1}, {u1, 1});
        UpTri(m, p0, p2, p3, {u0, 0}, {u1, 1}, {u1, 0});
    }
    return m;
}

MeshData FlatStrip(Vector3 from, Vector3 to, float width) {
    MeshData m;
    Vector3 d{to.x - from.x, 0, to.z - from.z};
    // A quarter turn of the direction in the x-z plane: a strip along +x widens along z. Height is
    // left out of the direction so that the width stays level even if the ends differ in y.
    Vector3 side = Vector3{-d.z, 0, d.x}.normalized() * (width * 0.5f);
    UpTri(m, from - side, from + side, to + side, {0, 0}, {1, 0}, {1, 1});
    UpTri(m, from - side, to + side, to - side, {0, 0}, {1, 1}, {0, 1});
    return m;
}

MeshData FlatDisc(Vector3 c, float radius, int segments) {
    MeshData m;
    for (int i = 0; i < segments; ++i) {
        float a0 = 360.0f * i / segments, a1 = 360.0f * (i + 1) / segments;
        UpTri(m, c, OnCircle(c, radius, a0), OnCircle(c, radius, a1), {0.5f, 0.5f}, {1, 0}, {1, 1});
    }
    return m;
}

MeshData FlatPolygon(const std::vector<Vector3>& pts) {
    MeshData m;
    // A fan from the first point: five points give three triangles, and fewer than three give an
    // empty mesh. The fan fills the outline correctly when it is convex.
    for (size_t i = 1; i + 1 < pts.size(); ++i) UpTri(m, pts[0], pts[i], pts[i + 1], {0, 0}, {1, 0}, {1, 1});
    return m;
}

MeshData TaperedBox(Vector2 bottom, Vector2 top, float height) {
    MeshData m;
    const float hy = height * 0.5f;
    // Corners: bottom ring then top ring, counter-clockwise seen from above.
    Vector3 c[8] = {{-bottom.x / 2, -hy, -bottom.y / 2}, {bottom.x / 2, -hy, -bottom.y / 2},
                    {bottom.x / 2, -hy, bottom.y / 2},   {-bottom.x / 2, -hy, bottom.y / 2},
                    {-top.x / 2, hy, -top.y / 2},        {top.x / 2, hy, -top.y / 2},
                    {top.x / 2, hy, top.y / 2},          {-top.x / 2, hy, top.y / 2}};
    // Each face gets its own four vertices, because corners shared between faces would need one
    // normal for several directions. The box ends up with 24 vertices and 36 indices.
    auto quad = [&](int a, int b, int cc, int d) {
        Vector3 n = Cross(c[b] - c[a], c[cc] - c[a]).normalized();
        // Faces must point away from the centre.
        Vector3 mid = (c[a] + c[b] + c[cc] + c[d]) * 0.25f;
        int i0 = a, i1 = b, i2 = cc, i3 = d;
        // The box is centred on the origin, so the face's midpoint doubles as its outward
        // direction. Swapping the second and fourth corners reverses the winding to agree with the
        // negated normal.
        if (Dot(n, mid) < 0) {
            std::swap(i1, i3);
            n = -n;
        }
        uint32_t base = static_cast<uint32_t>(m.vertices.size());
        m.vertices.push_back({c[i0], n, {0, 0}});
        m.vertices.push_back({c[i1], n, {1, 0}});
        m.vertices.push_back({c[i2], n, {1, 1}});
        m.vertices.push_back({c[i3], n, {0, 1}});
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    quad(0, 1, 2, 3);  // bottom
    quad(4, 7, 6, 5);  // top
    quad(0, 4, 5, 1);  // -z
    quad(1, 5, 6, 2);  // +x
    quad(2, 6, 7, 3);  // +z
    quad(3, 7, 4, 0);  // -x
    return m;
}

engine::Quaternion RotationFromUp(Vector3 d) {
    d = d.normalized();
    const Vector3 up{0, 1, 0};
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    float c = std::clamp(Dot(up, d), -1.0f, 1.0f);
    Vector3 axis = Cross(up, d);
    // When d is parallel to +y the cross product vanishes and gives no axis. Straight up needs no
    // turn; straight down takes a half turn about x.
    if (axis.sqrMagnitude() < 1e-10f)
        return c > 0 ? engine::Quaternion() : engine::Quaternion::AngleAxis(180, {1, 0, 0});
    return engine::Quaternion::AngleAxis(std::acos(c) * engine::kRad2Deg, axis.normalized());
}

MeshData Tube(Vector3 a, Vector3 b, float radius, int segments) {
    Vector3 d = b - a;
    float len = d.magnitude();
    // Coinciding ends have no direction to turn the cylinder to, so the result is an empty mesh.
    if (len <= 0) return {};
    return engine::Transformed(engine::MeshBuilder::Cylinder(radius, len, segments),
                               engine::Matrix4::TRS((a + b) * 0.5f, RotationFromUp(d), Vector3::one()));
}

void AppendPart(MeshData& out, const MeshData& part, const engine::Matrix4& placement) {
    auto grow = [](auto& v, size_t more) {
        // Reserving at least double keeps reallocations rare: with 90 of 100 slots used, adding 20
        // reserves 200, not 110.
        if (v.size() + more > v.capacity()) v.reserve(std::max(v.capacity() * 2, v.size() + more));
    };
    grow(out.vertices, part.vertices.size());
    grow(out.indices, part.indices.size());
    out.Append(part, placement);
}

// Changes the mesh in place and returns the same reference, so the call can be nested in another.
MeshData& SetUv(MeshData& m, Vector2 uv) {
    for (auto& v : m.vertices) v.uv = uv;
    return m;
}

}  // namespace toop::art
