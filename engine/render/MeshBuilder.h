#pragma once
// Primitive shapes in code, centred on the origin, y up, for composing the
// game's low-poly models (see MeshData::Append). Solids are closed; by default
// they are faceted (one normal per face); `smooth` shares normals instead.
#include "engine/render/Mesh.h"

namespace engine::MeshBuilder {

MeshData Box(Vector3 size);
// Flat in x-z, facing up; uv 0..1 over the plane (ScaleUv to tile).
MeshData Plane(float width, float depth, int segmentsX = 1, int segmentsZ = 1);
// Flat in x-y, facing -z (towards a camera that looks along +z).
MeshData Quad(float width, float height);
// Icosphere: 0 subdivisions = 20 faces, 1 = 80, 2 = 320.
MeshData Sphere(float radius, int subdivisions = 1, bool smooth = false);
MeshData Cylinder(float radius, float height, int segments = 12, bool smooth = false);
// Base at -height/2, tip at +height/2.
MeshData Cone(float radius, float height, int segments = 12, bool smooth = false);
// Along y; `height` is the whole length, tip to tip (at least 2 * radius).
MeshData Capsule(float radius, float height, int segments = 12, bool smooth = false);
// Flat in x-z, facing up.
MeshData Disc(float radius, int segments = 24);
MeshData Ring(float innerRadius, float outerRadius, int segments = 24);

}  // namespace engine::MeshBuilder
