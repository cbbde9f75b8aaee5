#include "scenes/art/IndicatorArt.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "footballers/PlayerDirectionArrow.h"
#include "scenes/art/ArtKit.h"

namespace toop::art {

using engine::Color;
using engine::MeshData;
using engine::Vector3;

namespace {

// Copies the arrow's charge colour onto the bar's material after the
// footballers have set it for the frame.
class ChargeBarTint : public engine::Component {
public:
    engine::Ref<Gameplay::PlayerDirectionArrow> arrow;
    engine::Ref<engine::MeshRenderer> bar;
    void LateUpdate() override {
        if (arrow && bar) bar->UniqueMaterial(0).SetColor("_TintColor", arrow->m_PowerBaseTint);
    }
};

std::shared_ptr<engine::Material> MarkerMaterial(Color c) {
    auto m = TransparentMaterial(c);
    m->SetColor("_TintColor", Color::white());
    return m;
}

MeshData DashedRing(float radius, float width, int dashes) {
    MeshData m;
    const float step = 360.0f / dashes;
    for (int i = 0; i < dashes; ++i)
        m.Append(FlatArc({}, radius, width, i * step, i * step + step * 0.6f, 4));
    return m;
}

}  // namespace

void AddIndicatorLook(engine::World& w, engine::GameObject* marker, IndicatorKind kind) {
    if (!marker) return;
    engine::Transform* t = &marker->transform();
    switch (kind) {
        case IndicatorKind::OwnerRing: {
            // A bold ring with a soft inner glow.
            MeshData m = FlatArc({}, 0.78f, 0.16f, 0, 360, 40);
            MeshData glow = FlatArc({}, 0.62f, 0.18f, 0, 360, 40);
            m.Append(glow.SetColor({1, 1, 1, 0.35f}));
            AddMeshObject(w, "OwnerRing", t, std::move(m), {MarkerMaterial({1.0f, 0.92f, 0.2f, 0.95f})});
            break;
        }
        case IndicatorKind::TargetRing:
            AddMeshObject(w, "TargetRing", t, DashedRing(0.72f, 0.12f, 12),
                          {MarkerMaterial({0.35f, 0.9f, 1.0f, 0.9f})});
            break;
        case IndicatorKind::Arrow: {
            // The frame of the charge bar from 0.6 to 2.0 ahead, and the head beyond it.
            MeshData frame;
            const float hw = 0.2f, z0 = 0.6f, z1 = 2.0f, line = 0.05f;
            frame.Append(FlatStrip({-hw, 0, z0}, {-hw, 0, z1}, line));
            frame.Append(FlatStrip({hw, 0, z0}, {hw, 0, z1}, line));
            frame.Append(FlatStrip({-hw - line / 2, 0, z0}, {hw + line / 2, 0, z0}, line));
            frame.Append(FlatPolygon({{-0.45f, 0, z1}, {0, 0, z1 + 0.65f}, {0.45f, 0, z1}}));
            AddMeshObject(w, "ArrowBody", t, std::move(frame), {MarkerMaterial({1, 1, 1, 0.9f})});
            // The bar grows along its object's z from the frame's start: a unit long strip.
            if (engine::Transform* powerBase = t->Find("PowerBase")) {
                powerBase->SetLocalPosition(
                    {powerBase->localPosition().x, 0.005f, powerBase->localPosition().z});
                engine::GameObject* barObj =
                    AddMeshObject(w, "ChargeBar", powerBase, FlatStrip({0, 0, 0}, {0, 0, 1}, 2 * hw - line),
                                  {MarkerMaterial({1, 1, 1, 0.95f})});
                auto* tint = marker->AddComponent<ChargeBarTint>();
                tint->arrow = marker->GetComponent<Gameplay::PlayerDirectionArrow>();
                tint->bar = barObj->GetComponent<engine::MeshRenderer>();
            }
            break;
        }
        case IndicatorKind::TargetLine: {
            // A dashed strip one unit long along z; the footballer scales it
            // to the pass (x and y by 0.2), so the mesh stands a little above
            // the ground in its own units.
            MeshData m;
            const int dashes = 8;
            for (int i = 0; i < dashes; ++i) {
                float z0 = -0.5f + float(i) / dashes, z1 = z0 + 0.6f / dashes;
                m.Append(FlatStrip({0, 0.15f, z0}, {0, 0.15f, z1}, 0.6f));
            }
            AddMeshObject(w, "PassLine", t, std::move(m), {MarkerMaterial({1, 1, 1, 0.7f})});
            break;
        }
    }
}

}  // namespace toop::art
