/*
 * Turns the world into sorted draw lists in two steps. CollectScene walks the object tree once and
 * gathers the enabled drawable components, the cameras and one light; BuildQueue then filters that
 * result for a single camera and orders it for drawing. Both results hold plain pointers to
 * components, so they are usable only while those components live.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// An inactive or destroyed object hides its whole subtree, whereas a disabled component drops out
// alone. Parents come before their children, and that order decides which light is kept.
void Visit(GameObject& go, SceneContents& out) {
    if (!go.activeSelf() || go.destroyed()) return;
    for (const auto& c : go.components()) {
        if (!c->enabled()) continue;
        Component* p = c.get();
        if (auto* m = dynamic_cast<MeshRenderer*>(p))
            out.meshes.push_back(m);
        else if (auto* cam = dynamic_cast<Camera*>(p))
            out.cameras.push_back(cam);
        else if (auto* s = dynamic_cast<BlobShadow*>(p))
            out.shadows.push_back(s);
        else if (auto* t = dynamic_cast<TrailRenderer*>(p))
            out.trails.push_back(t);
        else if (auto* ps = dynamic_cast<ParticleSystem*>(p))
            out.particles.push_back(ps);
        else if (auto* l = dynamic_cast<Light*>(p)) {
            // The first enabled light met in the walk wins; later ones are ignored.
            if (!out.light) out.light = l;
        }
    }
    for (Transform* child : go.transform().children()) Visit(child->gameObject(), out);
}

// Layers outside 0..31 have no bit in the mask and are shown to every camera; testing the range
// first also avoids an invalid shift. With mask 5, layers 0 and 2 pass and layer 1 does not.
bool OnLayer(const Camera& cam, const Component& c) {
    int layer = c.gameObject().layer;
    return layer < 0 || layer > 31 || (cam.cullingMask >> layer) & 1u;
}

}  // namespace

SceneContents CollectScene(World& world) {
    SceneContents out;
    for (GameObject* root : world.RootObjects()) Visit(*root, out);
    std::stable_sort(out.cameras.begin(), out.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

CameraQueue BuildQueue(const SceneContents& scene, const Camera& camera) {
    CameraQueue q;
    Vector3 eye = camera.transform().position();
    const Frustum view =
        Frustum::FromViewProjection(camera.projectionMatrix() * camera.worldToCameraMatrix());
    for (const MeshRenderer* r : scene.meshes) {
        if (!r->mesh || r->mesh->empty() || !OnLayer(camera, *r)) continue;
        const Transform& t = r->transform();
        Matrix4 model = Matrix4::TRS(t.position(), t.rotation(), t.lossyScale());
        // The frustum test covers the whole mesh, so `culled` counts renderers, not submeshes, and
        // leaves out those skipped by layer.
        if (!view.MaySee(WorldBounds(r->mesh->bounds(), model))) {
            ++q.culled;
            continue;
        }
        // Squared distance sorts the same as true distance without a root. It is taken from the
        // bounds' centre, since a mesh may lie far from its pivot.
        float d = (model.MultiplyPoint3x4(r->mesh->bounds().center) - eye).sqrMagnitude();
        for (int s = 0; s < r->mesh->subMeshCount(); ++s) {
            if (r->mesh->GetSubMesh(s).indexCount == 0) continue;
            DrawItem item;
            item.mesh = r;
            item.subMesh = s;
            item.material = r->MaterialFor(s);
            item.model = model;
            item.distance = d;
            // A submesh without a material counts as opaque.
            bool transparent = item.material && item.material->transparent();
            (transparent ? q.transparent : q.opaque).push_back(item);
        }
    }
    // Trails and particles skip the frustum test and always go in the transparent list. The empty
    // check also guards back().
    for (const TrailRenderer* t : scene.trails) {
        if (t->points().empty() || !OnLayer(camera, *t)) continue;
        DrawItem item;
        item.kind = DrawItem::Kind::Trail;
        item.trail = t;
        item.distance = (t->points().back().position - eye).sqrMagnitude();
        q.transparent.push_back(item);
    }
    for (const ParticleSystem* p : scene.particles) {
        if (p->particles().empty() || !OnLayer(camera, *p)) continue;
        DrawItem item;
        item.kind = DrawItem::Kind::Particles;
        item.particles = p;
        item.distance = (p->transform().position() - eye).sqrMagnitude();
        q.transparent.push_back(item);
    }
    for (const BlobShadow* s : scene.shadows)
        if (OnLayer(camera, *s)) q.shadows.push_back(s);
    // Reading a.mesh is valid here because only mesh items enter the opaque list.
    std::stable_sort(q.opaque.begin(), q.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.mesh->sortingOrder != b.mesh->sortingOrder) return a.mesh->sortingOrder < b.mesh->sortingOrder;
        return a.distance < b.distance;
    });
    // Farthest first, so that nearer surfaces blend over what lies behind them. Submeshes of one
    // mesh share a distance, and the stable sort keeps them in index order; sortingOrder plays no
    // part.
    std::stable_sort(q.transparent.begin(), q.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    return q;
}

}  // namespace engine
