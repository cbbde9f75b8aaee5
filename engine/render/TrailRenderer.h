#pragma once
// A ribbon left behind a moving object (the shot trail). Every frame, after
// the updates, it records where its Transform is; points older than `time`
// seconds of game time fall away. The ribbon faces the camera and narrows
// from startWidth at the object to endWidth at the tail.
#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

struct TrailPoint {
    Vector3 position;
    float time = 0;  // game time when recorded
};

class TrailRenderer : public Component {
public:
    float time = 0.4f;  // seconds a point lives
    float startWidth = 0.35f, endWidth = 0.0f;
    Color startColor{1, 1, 1, 0.8f}, endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;      // closer moves update the head instead of adding a point
    bool emitting = true;                // off: no new points, the ribbon drains away
    std::shared_ptr<Material> material;  // none: transparent unlit white

    void Clear() { points_.clear(); }
    const std::deque<TrailPoint>& points() const { return points_; }
    // Records a position at game time `now` and drops expired points; run by
    // LateUpdate with the Transform's position.
    void Sample(Vector3 position, float now);
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    // Age-based shape of point i: 0 at the head, 1 at the end of its life.
    float AgeFraction(const TrailPoint& p, float now) const;

private:
    std::deque<TrailPoint> points_;
};

}  // namespace engine
