/*
 * Turns shadows, trails and particles into world-space quads of six vertices each, so the result
 * can be drawn as plain triangles without indices. The functions append to the caller's list and
 * do not clear it, which lets several shadows share one draw. Every vertex gets the same upward
 * normal.
 */
#include "engine/render/EffectGeometry.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// The corners must follow one another round the edge: the quad is split along a-c, and a crossed
// order would fold it.
void Quad(std::vector<Vertex>& out, Vertex a, Vertex b, Vertex c, Vertex d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

Vertex V(Vector3 p, Vector2 uv, Color c) { return {p, {0, 1, 0}, uv, c}; }

}  // namespace

void AppendShadow(const BlobShadow& s, std::vector<Vertex>& out) {
    const Transform& t = s.transform();
    Vector3 centre = t.position();
    if (s.projectToGround) centre.y = s.groundHeight;
    Vector3 scale = t.lossyScale();
    // Only the yaw of the Transform turns the disc; it always lies flat.
    Vector3 f = t.forward();
    f.y = 0;
    // A Transform looking straight up or down has no yaw left, so the disc then faces +z.
    f = f.sqrMagnitude() > 1e-8f ? f.normalized() : Vector3{0, 0, 1};
    // A quarter turn of f within the ground plane: (0, 0, 1) gives (1, 0, 0).
    Vector3 r{f.z, 0, -f.x};
    Vector3 hx = r * (s.size * 0.5f * std::fabs(scale.x));
    Vector3 hz = f * (s.size * 0.5f * std::fabs(scale.z));
    Color c{0, 0, 0, Mathf::Clamp01(s.opacity)};
    Quad(out, V(centre - hx - hz, {0, 0}, c), V(centre + hx - hz, {1, 0}, c), V(centre + hx + hz, {1, 1}, c),
         V(centre - hx + hz, {0, 1}, c));
}

void AppendTrail(const TrailRenderer& trail, Vector3 eye, float now, std::vector<Vertex>& out) {
    const auto& pts = trail.points();
    size_t n = pts.size();
    // A single point has no direction to widen the ribbon across.
    if (n < 2) return;
    std::vector<Vertex> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        Vector3 p = pts[i].position;
        // Inner points take the direction between both neighbours, the ends that of their one
        // segment. Each point has a single pair of edges, which the quads on both sides share, so
        // the ribbon has no gaps at bends.
        Vector3 tangent = pts[std::min(i + 1, n - 1)].position - pts[i > 0 ? i - 1 : 0].position;
        Vector3 side = Cross(tangent, eye - p).normalized();
        float age = trail.AgeFraction(pts[i], now);
        float width = Mathf::Lerp(trail.startWidth, trail.endWidth, age);
        Color c = LerpColor(trail.startColor, trail.endColor, age);
        left[i] = V(p - side * (width * 0.5f), {age, 0}, c);
        right[i] = V(p + side * (width * 0.5f), {age, 1}, c);
    }
    for (size_t i = 0; i + 1 < n; ++i) Quad(out, left[i], right[i], right[i + 1], left[i + 1]);
}

void AppendParticles(const ParticleSystem& ps, Vector3 right, Vector3 up, std::vector<Vertex>& out) {
    for (const Particle& p : ps.particles()) {
        float h = ps.SizeAt(p) * 0.5f;
        if (h <= 0) continue;
        Color c = ps.ColorAt(p);
        Vector3 rx = right * h, uy = up * h;
        Quad(out, V(p.position - rx - uy, {0, 0}, c), V(p.position + rx - uy, {1, 0}, c),
             V(p.position + rx + uy, {1, 1}, c), V(p.position - rx + uy, {0, 1}, c));
    }
}

}  // namespace engine
