/*
 * Generates vertex and index lists for simple solids and flat shapes. The shape functions work out
 * corner positions, texture coordinates and normals and hand them to a TriangleSink, whose
 * finished MeshData they move out at the end. Corner order is free at the call sites: they pass an
 * outward direction and the sink turns the triangle to match. Triangles share no vertices even
 * when smooth, so the vertex count is three times the triangle count. The sink's smooth flag must
 * be set before the faces it is meant for are added.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace engine::MeshBuilder {
namespace {

// Emits unshared triangles, wound so that they face `outward`; faceted
// triangles get the face normal, smooth ones keep the given normals.
struct TriangleSink {
    MeshData data;
    // Read on each Tri call, so one shape can mix smooth sides with flat caps.
    bool smooth = false;

    void Tri(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc, Vector3 na, Vector3 nb,
             Vector3 nc, Vector3 outward) {
        Vector3 n = Cross(b - a, c - a);
        // Without this, a triangle with no direction would reach normalized(). The limit applies
        // to the squared length: a right triangle with legs of 0.0003 has a cross product of 9e-8,
        // squared 8.1e-15, and is dropped too. Build tiny parts larger and scale them when placing
        // them.
        if (n.sqrMagnitude() < 1e-14f) return;  // pole slivers and the like
        // Swapping two corners reverses the winding. Each uv and normal has to move with its
        // corner, and n changes sign because the cross product does.
        if (Dot(n, outward) < 0) {
            std::swap(b, c);
            std::swap(ub, uc);
            std::swap(nb, nc);
            n = -n;
        }
        n = n.normalized();
        if (!smooth) na = nb = nc = n;
        // Taken before the pushes, so the three indices name the vertices about to be added.
        uint32_t base = static_cast<uint32_t>(data.vertices.size());
        // The colour is left out and keeps its white default, so the material's colour shows
        // unchanged until SetColor is used.
        data.vertices.push_back({a, na.normalized(), ua});
        data.vertices.push_back({b, nb.normalized(), ub});
        data.vertices.push_back({c, nc.normalized(), uc});
        data.indices.insert(data.indices.end(), {base, base + 1, base + 2});
    }
    void FlatTri(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc, Vector3 outward) {
        Tri(a, b, c, ua, ub, uc, outward, outward, outward, outward);
    }
    // Corners in order around the quad.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 ua, Vector2 ub, Vector2 uc, Vector2 ud,
              Vector3 na, Vector3 nb, Vector3 nc, Vector3 nd, Vector3 outward) {
        // Split along the a-c diagonal, each half being oriented and tested by itself. Where two
        // neighbouring corners coincide, as at the pole of a capsule, one half is dropped and the
        // other still closes the surface.
        Tri(a, b, c, ua, ub, uc, na, nb, nc, outward);
        Tri(a, c, d, ua, uc, ud, na, nc, nd, outward);
    }
};

Vector3 OnCircle(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A face seen from outside: u runs to the viewer's right, v up.
void FlatFace(TriangleSink& s, Vector3 centre, Vector3 u, Vector3 v, Vector3 outward) {
    // Stays off after the call; a caller that wants smooth faces next must set it again.
    s.smooth = false;
    s.Quad(centre - u - v, centre + u - v, centre + u + v, centre - u + v, {0, 0}, {1, 0}, {1, 1}, {0, 1},
           outward, outward, outward, outward, outward);
}

// A fan of triangles around the centre at height y. Angles are computed by the same expression as
// in the side walls, so the rims meet.
void Cap(TriangleSink& s, float radius, float y, int segments, Vector3 outward) {
    Vector3 c{0, y, 0};
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        Vector3 p0 = OnCircle(radius, a0, y), p1 = OnCircle(radius, a1, y);
        // Fits the disc into the unit uv square, the centre landing on (0.5, 0.5). A radius of 0
        // makes this 0/0, but such triangles have no area and Tri drops them before the result is
        // stored.
        auto uv = [&](Vector3 p) { return Vector2{0.5f + p.x / (2 * radius), 0.5f + p.z / (2 * radius)}; };
        s.FlatTri(c, p0, p1, uv(c), uv(p0), uv(p1), outward);
    }
}

}  // namespace

// Twelve triangles, 36 vertices. With one side of the size at 0, the four faces that lose their
// area are dropped and two back-to-back faces remain.
MeshData Box(Vector3 size) {
    TriangleSink s;
    Vector3 h = size * 0.5f;
    FlatFace(s, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {1, 0, 0});
    FlatFace(s, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, {-1, 0, 0});
    FlatFace(s, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, 1, 0});
    FlatFace(s, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, {0, -1, 0});
    FlatFace(s, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1});
    FlatFace(s, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1});
    // The move is needed here and in the other shapes: a member of a local object is not moved
    // implicitly on return, so the vectors would be copied.
    return std::move(s.data);
}

MeshData Plane(float width, float depth, int segmentsX, int segmentsZ) {
    segmentsX = std::max(1, segmentsX);
    segmentsZ = std::max(1, segmentsZ);
    TriangleSink s;
    Vector3 up{0, 1, 0};
    for (int iz = 0; iz < segmentsZ; ++iz)
        for (int ix = 0; ix < segmentsX; ++ix) {
            // The right edge of one cell and the left edge of the next come from the same
            // division, so neighbouring cells meet without cracks. The cast keeps it from being an
            // integer division.
            float u0 = float(ix) / segmentsX, u1 = float(ix + 1) / segmentsX;
            float v0 = float(iz) / segmentsZ, v1 = float(iz + 1) / segmentsZ;
            auto p = [&](float u, float v) { return Vector3{(u - 0.5f) * width, 0, (v - 0.5f) * depth}; };
            s.Quad(p(u0, v0), p(u1, v0), p(u1, v1), p(u0, v1), {u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}, up, up,
                   up, up, up);
        }
    return std::move(s.data);
}

MeshData Quad(float width, float height) {
    TriangleSink s;
    FlatFace(s, {}, {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, {0, 0, -1});
    return std::move(s.data);
}

MeshData Sphere(float radius, int subdivisions, bool smooth) {
    // Icosahedron, then each triangle split into four, pushed onto the sphere.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> pts = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    // Unit length is a rule for pts: the points serve as normals and as input to the uv formula,
    // and the radius is applied only when the triangles are emitted.
    for (Vector3& p : pts) p = p.normalized();
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Each level multiplies the faces by four, so the cap of 5 means at most 20 * 1024 = 20480
    // triangles.
    for (int level = 0; level < std::clamp(subdivisions, 0, 5); ++level) {
        std::map<std::pair<int, int>, int> mid;
        auto midpoint = [&](int a, int b) {
            // Two faces meet at an edge and name it in opposite directions; ordering the pair lets
            // both find the same midpoint instead of adding it twice.
            auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            // Halfway between two unit vectors lies inside the sphere: (1, 0, 0) and (0, 1, 0)
            // give (0.5, 0.5, 0), which normalizing pushes out to about (0.71, 0.71, 0).
            pts.push_back(((pts[a] + pts[b]) * 0.5f).normalized());
            int idx = static_cast<int>(pts.size()) - 1;
            mid.emplace(key, idx);
            return idx;
        };
        std::vector<std::array<int, 3>> next;
        next.reserve(faces.size() * 4);
        for (auto& f : faces) {
            int ab = midpoint(f[0], f[1]), bc = midpoint(f[1], f[2]), ca = midpoint(f[2], f[0]);
            next.push_back({f[0], ab, ca});
            next.push_back({f[1], bc, ab});
            next.push_back({f[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        faces = std::move(next);
    }
    TriangleSink s;
    s.smooth = smooth;
    auto uv = [](Vector3 n) {
        // Longitude becomes u and latitude v, from 0 at the bottom pole to 1 at the top. The clamp
        // matters because rounding can leave n.y just above 1, where asin returns NaN.
        return Vector2{0.5f + std::atan2(n.z, n.x) / (2 * kPi),
                       0.5f + std::asin(std::clamp(n.y, -1.f, 1.f)) / kPi};
    };
    for (auto& f : faces) {
        Vector3 a = pts[f[0]], b = pts[f[1]], c = pts[f[2]];
        // The sphere is centred on the origin, so the sum of the corners points outwards through
        // the face.
        s.Tri(a * radius, b * radius, c * radius, uv(a), uv(b), uv(c), a, b, c, a + b + c);
    }
    return std::move(s.data);
}

MeshData Cylinder(float radius, float height, int segments, bool smooth) {
    segments = std::max(3, segments);
    TriangleSink s;
    float h = height * 0.5f;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        // The direction at the middle of the segment is square to the flat wall, which makes it a
        // reliable outward even with only 3 segments.
        Vector3 n0 = OnCircle(1, a0, 0), n1 = OnCircle(1, a1, 0), mid = OnCircle(1, (a0 + a1) * 0.5f, 0);
        float u0 = float(i) / segments, u1 = float(i + 1) / segments;
        s.smooth = smooth;
        s.Quad(OnCircle(radius, a0, -h), OnCircle(radius, a1, -h), OnCircle(radius, a1, h),
               OnCircle(radius, a0, h), {u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}, n0, n1, n1, n0, mid);
    }
    // Turned off for the caps, which keeps a hard edge at the rim. In all there are 4 triangles
    // per segment: 48 for the default 12.
    s.smooth = false;
    Cap(s, radius, h, segments, {0, 1, 0});
    Cap(s, radius, -h, segments, {0, -1, 0});
    return std::move(s.data);
}

MeshData Cone(float radius, float height, int segments, bool smooth) {
    segments = std::max(3, segments);
    TriangleSink s;
    float h = height * 0.5f;
    Vector3 tip{0, h, 0};
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments, am = (a0 + a1) * 0.5f;
        // Slanted normals: radial part scaled by the height, upward part by the radius.
        auto slant = [&](float a) { return Vector3{height * std::cos(a), radius, height * std::sin(a)}; };
        float u0 = float(i) / segments, u1 = float(i + 1) / segments;
        s.smooth = smooth;
        // The slant is perpendicular to the wall: for radius 3 and height 4 at angle 0, (4, 3, 0)
        // against the slope (3, -4, 0) gives 12 - 12 = 0. Each segment has its own tip vertex with
        // the normal of its middle angle, since a single tip normal could not suit all sides.
        s.Tri(OnCircle(radius, a0, -h), OnCircle(radius, a1, -h), tip, {u0, 0}, {u1, 0}, {(u0 + u1) / 2, 1},
              slant(a0), slant(a1), slant(am), slant(am));
    }
    s.smooth = false;
    Cap(s, radius, -h, segments, {0, -1, 0});
    return std::move(s.data);
}

MeshData Capsule(float radius, float height, int segments, bool smooth) {
    segments = std::max(3, segments);
    // Height 2 with radius 0.5 leaves 0.5, so y runs from -1 to 1. A height below the diameter
    // gives 0, and the shape becomes a sphere of the given radius.
    float half = std::max(0.0f, height * 0.5f - radius);  // half length of the straight part
    int hemiRings = std::max(2, segments / 4);
    // Rings from the bottom pole to the top pole; the two equator rings of the
    // hemispheres bound the straight part.
    struct RingDef {
        float lat, y;
    };
    std::vector<RingDef> rings;
    // Both loops include latitude 0, once at -half and once at half; the band between these two
    // rings is the straight wall. With 12 segments there are 3 steps per hemisphere, hence 8 rings
    // and 7 bands.
    for (int i = 0; i <= hemiRings; ++i) rings.push_back({-kPi / 2 + (kPi / 2) * i / hemiRings, -half});
    for (int i = 0; i <= hemiRings; ++i) rings.push_back({(kPi / 2) * i / hemiRings, half});
    TriangleSink s;
    s.smooth = smooth;
    auto dir = [](float lat, float lon) {
        return Vector3{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
    };
    // Used only to spread v over the length; the fallback avoids dividing by zero.
    float total = height > 0 ? height : 1;
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        RingDef lo = rings[r], hi = rings[r + 1];
        for (int i = 0; i < segments; ++i) {
            float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
            Vector3 n00 = dir(lo.lat, a0), n01 = dir(lo.lat, a1), n11 = dir(hi.lat, a1),
                    n10 = dir(hi.lat, a0);
            auto p = [&](Vector3 n, float y) { return n * radius + Vector3{0, y, 0}; };
            Vector3 p00 = p(n00, lo.y), p01 = p(n01, lo.y), p11 = p(n11, hi.y), p10 = p(n10, hi.y);
            auto uv = [&](float u, Vector3 q) { return Vector2{u, q.y / total + 0.5f}; };
            float u0 = float(i) / segments, u1 = float(i + 1) / segments;
            Vector3 outward = dir((lo.lat + hi.lat) * 0.5f, (a0 + a1) * 0.5f);
            s.Quad(p00, p01, p11, p10, uv(u0, p00), uv(u1, p01), uv(u1, p11), uv(u0, p10), n00, n01, n11, n10,
                   outward);
        }
    }
    return std::move(s.data);
}

MeshData Disc(float radius, int segments) {
    TriangleSink s;
    Cap(s, radius, 0, std::max(3, segments), {0, 1, 0});
    return std::move(s.data);
}

MeshData Ring(float innerRadius, float outerRadius, int segments) {
    segments = std::max(3, segments);
    TriangleSink s;
    Vector3 up{0, 1, 0};
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        float u0 = float(i) / segments, u1 = float(i + 1) / segments;
        // u runs around the ring and v from the inner to the outer edge. With innerRadius 0 the
        // second triangle of each quad collapses and is dropped, leaving a full disc.
        s.Quad(OnCircle(innerRadius, a0, 0), OnCircle(outerRadius, a0, 0), OnCircle(outerRadius, a1, 0),
               OnCircle(innerRadius, a1, 0), {u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}, up, up, up, up, up);
    }
    return std::move(s.data);
}

}  // namespace engine::MeshBuilder
