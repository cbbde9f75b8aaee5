/*
 * Builds the ball's coloured mesh and attaches it, with a shadow and a trail, to an existing ball
 * object. BuildBallMesh starts from a plain sphere and colours it triangle by triangle, by the
 * angle to the nearest of twelve patch centres, so the pattern needs no texture. AddBallLook takes
 * the radius from the ball's collider and scales model, shadow and trail from it. The look number
 * selects the style in both functions.
 */
#include "scenes/art/BallArt.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TrailRenderer.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/LookTables.h"

namespace toop::art {

using engine::Color;
using engine::Vector3;

namespace {

// The twelve patch centres: the corners of an icosahedron.
std::vector<Vector3> PatchCentres() {
    // This is the golden ratio, about 1.618. With it the twelve points lie equally far from the
    // centre and evenly spread, and normalising puts them on the unit sphere, ready for the dot
    // products in BuildBallMesh.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> pts = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vector3& p : pts) p = p.normalized();
    return pts;
}

}  // namespace

engine::MeshData BuildBallMesh(int ballIndex, float radius) {
    const BallStyle& s = BallStyleAt(ballIndex);
    engine::MeshData m = engine::MeshBuilder::Sphere(radius, 2);
    const std::vector<Vector3> centres = PatchCentres();
    // Patches reach this far from their centre (degrees); a thin seam rings them.
    const float patchDeg = 8 + 30 * s.patchSize, seamDeg = patchDeg + 5;
    // The triangle's middle decides one colour for its three corners, which gives hard-edged
    // facets. A vertex shared between triangles would keep the colour of the last one written.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        engine::Vertex* v[3] = {&m.vertices[m.indices[i]], &m.vertices[m.indices[i + 1]],
                                &m.vertices[m.indices[i + 2]]};
        Vector3 d = ((v[0]->position + v[1]->position + v[2]->position) * (1.0f / 3)).normalized();
        float nearest = 180;
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos
        // returns NaN, hence the clamp.
        for (const Vector3& c : centres)
            nearest = std::min(nearest, std::acos(std::clamp(Dot(c, d), -1.0f, 1.0f)) * engine::kRad2Deg);
        Color c = s.base;
        // Height on the ball drives the blend: d.y of -1 gives 0, the equator 0.5 and the top 1,
        // so the orange grows upwards.
        if (s.flames)
            c = Mix(Shade(s.base, 0.75f), Hex("#FF9A1F"), std::clamp(d.y * 0.5f + 0.5f, 0.0f, 1.0f));
        if (nearest < patchDeg)
            c = s.patch;
        else if (nearest < seamDeg)
            c = Mix(c, s.seam, 0.6f);
        for (auto* vx : v) vx->color = c;
    }
    return m;
}

void AddBallLook(engine::World& w, engine::GameObject* ball, int ballIndex) {
    if (!ball) return;
    const BallStyle& s = BallStyleAt(ballIndex);
    // The fallback for a ball without a sphere collider. At 0.25 the shadow comes out 0.65 in size
    // and the trail starts 0.425 wide.
    float radius = 0.25f;
    if (auto* col = ball->GetComponent<engine::SphereCollider>()) radius = col->radius;
    auto mat = LitMaterial();
    if (s.shiny) mat->SetColor("_EmissionColor", {0.16f, 0.12f, 0.02f, 1});
    AddMeshObject(w, "BallModel", &ball->transform(), BuildBallMesh(ballIndex, radius), {mat});

    if (engine::Transform* shadow = ball->transform().Find("Shadow")) {
        auto* blob = shadow->gameObject().AddComponent<engine::BlobShadow>();
        blob->size = radius * 2.6f;
        blob->opacity = 0.5f;
    }
    if (engine::Transform* trail = ball->transform().Find("Trail")) {
        auto* t = trail->gameObject().AddComponent<engine::TrailRenderer>();
        t->time = 0.3f;
        t->startWidth = radius * 1.7f;
        t->endWidth = 0;
        t->startColor = s.trailColor;
        t->endColor = WithAlpha(s.trailColor, 0);
        t->minVertexDistance = 0.15f;
        t->material = TransparentMaterial(Color::white(), ballIndex >= 2);
    }
}

}  // namespace toop::art
