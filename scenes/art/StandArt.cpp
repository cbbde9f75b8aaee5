#include "scenes/art/StandArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "scenes/art/ArtKit.h"

namespace toop::art {

using engine::Color;
using engine::Matrix4;
using engine::MeshData;
using engine::Vector2;
using engine::Vector3;
namespace MB = engine::MeshBuilder;

namespace {

void AddBox(MeshData& out, Vector3 center, Vector3 size, Color c) {
    AppendPart(out, MB::Box(size).SetColor(c), Matrix4::Translate(center));
}

// Shirts of a mixed home crowd: mostly the club's colours, some neutrals.
Color CrowdShirt(engine::Random& random, const StandSpec& spec) {
    static const Color kNeutrals[] = {
        {0.95f, 0.95f, 0.93f, 1}, {0.15f, 0.16f, 0.2f, 1}, {0.25f, 0.45f, 0.8f, 1}, {0.85f, 0.25f, 0.22f, 1},
        {0.95f, 0.78f, 0.2f, 1},  {0.3f, 0.65f, 0.35f, 1}, {0.55f, 0.3f, 0.6f, 1},  {0.95f, 0.55f, 0.2f, 1}};
    float pick = random.value();
    Color c = pick < 0.35f ? spec.seatColor : pick < 0.5f ? spec.accentColor : kNeutrals[random.Range(0, 8)];
    return Shade(c, random.Range(0.8f, 1.1f));
}

Color CrowdSkin(engine::Random& random) {
    static const Color kSkins[] = {
        {0.96f, 0.8f, 0.66f, 1}, {0.87f, 0.67f, 0.5f, 1}, {0.7f, 0.5f, 0.35f, 1}, {0.45f, 0.31f, 0.22f, 1}};
    return kSkins[random.Range(0, 4)];
}

}  // namespace

void AppendSupporter(MeshData& out, Vector3 s, Color shirt, Color skin, bool armsUp) {
    // Torso leaning back a little on the seat, a faceted head, and sometimes arms in the air.
    AppendPart(out, TaperedBox({0.4f, 0.26f}, {0.34f, 0.22f}, 0.5f).SetColor(shirt),
               Matrix4::Translate({s.x, s.y + 0.27f, s.z + 0.05f}));
    AppendPart(out, MB::Sphere(0.13f, 0).SetColor(skin), Matrix4::Translate({s.x, s.y + 0.66f, s.z + 0.04f}));
    if (armsUp)
        for (float side : {-1.0f, 1.0f})
            AppendPart(out, MB::Box({0.1f, 0.42f, 0.1f}).SetColor(side < 0 ? shirt : skin),
                       Matrix4::TRS({s.x + side * 0.24f, s.y + 0.72f, s.z + 0.02f},
                                    engine::Quaternion::AngleAxis(side * -14, {0, 0, 1}), Vector3::one()));
}

Vector2 StandExtent(const StandSpec& spec) {
    const int rows = spec.tiers * spec.rowsPerTier;
    float depth = rows * spec.rowDepth + (spec.tiers - 1) * 0.6f + 1.0f;
    float height = rows * spec.rowRise + (spec.tiers - 1) * spec.tierGap + 0.8f +
                   (spec.backWall ? (spec.roof ? 2.6f : 1.4f) : 1.0f);
    return {depth, height};
}

MeshData BuildStandMesh(const StandSpec& spec, engine::Random& random) {
    MeshData out;
    const float L = spec.length;
    const Color riser = spec.standColor, stepTop = Shade(spec.standColor, 1.08f);
    const Color seat = spec.seatColor, aisle = Shade(spec.standColor, 0.92f);
    // The front wall that the first row sits on.
    float z = 0, y = 0.8f;
    AddBox(out, {0, y / 2, 0.15f}, {L, y, 0.3f}, Shade(spec.standColor, 0.85f));
    const int seatsPerRow = std::max(1, static_cast<int>(L / spec.seatSpacing));
    const float firstSeat = -0.5f * (seatsPerRow - 1) * spec.seatSpacing;
    for (int tier = 0; tier < spec.tiers; ++tier) {
        if (tier > 0) {
            // The band between tiers: a wall in the accent colour, set back a little.
            z += 0.6f;
            AddBox(out, {0, y + spec.tierGap / 2, z + 0.2f}, {L, spec.tierGap, 0.4f}, spec.accentColor);
            y += spec.tierGap;
        }
        for (int row = 0; row < spec.rowsPerTier; ++row) {
            const float top = y + spec.rowRise, zc = z + spec.rowDepth / 2;
            AddBox(out, {0, top / 2, zc}, {L, top, spec.rowDepth}, riser);
            AddBox(out, {0, top + 0.01f, zc}, {L, 0.02f, spec.rowDepth}, stepTop);
            const Vector3 seatAt{0, top + 0.22f, z + spec.rowDepth * 0.55f};
            for (int i = 0; i < seatsPerRow; ++i) {
                const float x = firstSeat + i * spec.seatSpacing;
                if (i % 14 == 7) {  // aisle stairs
                    AddBox(out, {x, top + 0.03f, zc}, {spec.seatSpacing, 0.04f, spec.rowDepth}, aisle);
                    continue;
                }
                if (random.value() < spec.crowdDensity) {
                    AppendSupporter(out, {x + random.Range(-0.05f, 0.05f), seatAt.y, seatAt.z},
                                    CrowdShirt(random, spec), CrowdSkin(random), random.value() < 0.12f);
                } else {
                    // An empty seat: pan and back.
                    AddBox(out, {x, top + 0.12f, seatAt.z - 0.05f}, {spec.seatSpacing * 0.8f, 0.1f, 0.36f},
                           seat);
                    AddBox(out, {x, top + 0.35f, seatAt.z + 0.16f}, {spec.seatSpacing * 0.8f, 0.4f, 0.08f},
                           Shade(seat, 0.9f));
                }
            }
            z += spec.rowDepth;
            y = top;
        }
    }
    // The back wall, and a roof on columns over the upper rows.
    const float wallH = spec.roof ? 2.6f : 1.4f;
    if (spec.backWall)
        AddBox(out, {0, (y + wallH) / 2, z + 0.3f}, {L, y + wallH, 0.6f}, Shade(spec.standColor, 0.8f));
    if (spec.roof) {
        const float roofY = y + wallH + 0.1f, roofDepth = std::min(z, 9.0f), roofFront = z + 0.6f - roofDepth;
        AddBox(out, {0, roofY, roofFront + roofDepth / 2}, {L + 1, 0.3f, roofDepth},
               Shade(spec.standColor, 0.7f));
        AddBox(out, {0, roofY - 0.05f, roofFront}, {L + 1.1f, 0.5f, 0.25f}, spec.accentColor);
        for (float x = -L / 2; x <= L / 2 + 0.01f; x += L / 4) {
            float colY = roofY;
            AppendPart(
                out,
                Tube({x, 0, z + 0.2f}, {x, colY, z + 0.2f}, 0.12f, 6).SetColor(Shade(spec.standColor, 0.6f)));
        }
    }
    return out;
}

}  // namespace toop::art
