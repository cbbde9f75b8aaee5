#pragma once
// Triangles for the effects that are rebuilt every frame, in world space:
// blob shadows flat on the ground, trails as ribbons facing the eye, and
// particles as billboards facing the camera.
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class BlobShadow;
class TrailRenderer;
class ParticleSystem;

void AppendShadow(const BlobShadow& shadow, std::vector<Vertex>& out);
void AppendTrail(const TrailRenderer& trail, Vector3 eye, float now, std::vector<Vertex>& out);
// `right` and `up`: the camera's axes in the world.
void AppendParticles(const ParticleSystem& system, Vector3 right, Vector3 up, std::vector<Vertex>& out);

}  // namespace engine
