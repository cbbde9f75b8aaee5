#include "scenes/art/PitchArt.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/Enclosure.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/FloorArt.h"

namespace toop::art {

using engine::MeshData;
using engine::Vector2;

PitchMarkings MarkingsFor(const StadiumLayout& L) {
    PitchMarkings m;
    m.halfLength = L.fieldSize.x;
    m.halfWidth = L.fieldSize.z;
    m.centreCircleRadius = 0.25f * L.fieldSize.z;
    m.goalAreaRadius = L.goalAreaRadius;
    m.penaltySpotDistance = 0.7f * L.goalAreaRadius;
    return m;
}

MeshData BuildMarkingsMesh(const PitchMarkings& m) {
    MeshData out;
    const float y = m.height, w = m.lineWidth, hx = m.halfLength, hz = m.halfWidth;
    // Outer lines run past the corners by half a width so that the corners are square.
    const float e = w * 0.5f;
    out.Append(FlatStrip({-hx - e, y, -hz}, {hx + e, y, -hz}, w));
    out.Append(FlatStrip({-hx - e, y, hz}, {hx + e, y, hz}, w));
    out.Append(FlatStrip({-hx, y, -hz + e}, {-hx, y, hz - e}, w));
    out.Append(FlatStrip({hx, y, -hz + e}, {hx, y, hz - e}, w));
    out.Append(FlatStrip({0, y, -hz + e}, {0, y, hz - e}, w));
    out.Append(FlatArc({0, y, 0}, m.centreCircleRadius, w, 0, 360, 56));
    out.Append(FlatDisc({0, y, 0}, m.spotRadius * 1.3f, 12));
    for (float side : {-1.0f, 1.0f}) {
        const float gx = side * hx;
        // The area bulges into the pitch: from -90 to 90 degrees at the negative end.
        const float from = side < 0 ? -90.0f : 90.0f;
        out.Append(FlatArc({gx, y, 0}, m.goalAreaRadius, w, from, from + 180, 40));
        out.Append(FlatDisc({gx - side * m.penaltySpotDistance, y, 0}, m.spotRadius, 12));
        for (float zs : {-1.0f, 1.0f}) {
            // Corner arcs: a quarter circle into the field at each corner.
            float a0 = side < 0 ? (zs < 0 ? 0.0f : 270.0f) : (zs < 0 ? 90.0f : 180.0f);
            out.Append(FlatArc({gx, y, zs * hz}, m.cornerArcRadius, w, a0, a0 + 90, 8));
        }
    }
    return out;
}

Vector2 PitchSurfaceSize(const StadiumLayout& L) {
    const Vector2 inside = EnclosureInnerExtent(L);
    return {2 * (inside.x + 0.5f), 2 * (inside.y + 0.5f)};
}

void BuildPitch(engine::World& w, const StadiumLayout& L, engine::GameObject* floor,
                engine::Transform* parent, engine::Color light) {
    const Vector2 size = PitchSurfaceSize(L);
    auto* r = floor->GetComponent<engine::MeshRenderer>();
    if (!r) r = floor->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::Mesh::Create(engine::MeshBuilder::Plane(size.x, size.y, 8, 6), "pitch");
    r->SetMaterial(UnlitMaterial(light));
    ApplyFloorTexture(floor, FloorTextureNames().front());

    AddMeshObject(w, "PitchMarkings", parent, BuildMarkingsMesh(MarkingsFor(L)),
                  {UnlitMaterial(Hex("#F7F7F2"))});
}

}  // namespace toop::art
