#include "engine/render/TrailRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void TrailRenderer::Sample(Vector3 position, float now) {
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (!emitting) return;
    // The head follows the object; a new point is laid once it has moved far enough
    // from the last laid one, so that a slow object does not pile points up.
    if (points_.size() >= 2 && Distance(points_[points_.size() - 2].position, position) < minVertexDistance) {
        points_.back() = {position, now};
        return;
    }
    points_.push_back({position, now});
}

void TrailRenderer::LateUpdate() {
    if (world().presentation) Sample(transform().position(), world().time.time);
}

float TrailRenderer::AgeFraction(const TrailPoint& p, float now) const {
    return time > 0 ? Mathf::Clamp01((now - p.time) / time) : 1.0f;
}

}  // namespace engine
