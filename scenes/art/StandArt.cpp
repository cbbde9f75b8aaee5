/*
 * Shapes a stand by walking it from front to back: BuildStandMesh keeps a running depth z and
 * height y, lays each row as boxes, then puts the back wall and roof where the walk ended.
 * AppendSupporter adds the people, coloured by CrowdShirt and CrowdSkin. StandExtent repeats the
 * same sums without geometry, so a changed depth or height belongs in both. One random stream runs
 * through the rows, and BuildStadiumArt passes it on to the next stand and the backdrop, so an
 * extra draw here alters what follows.
 */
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
Color CrowdShirt(engine::Random& random, const StandSpec& stand) {
    // The 8 passed to Range below is this table's length, so the two change together. A pick of
    // 0.42 misses the seat colour's 35% and lands in the accent's 15%; from 0.5 up this table is
    // used.
    static const Color kNeutrals[] = {
        {0.95f, 0.95f, 0.93f, 1}, {0.15f, 0.16f, 0.2f, 1}, {0.25f, 0.45f, 0.8f, 1}, {0.85f, 0.25f, 0.22f, 1},
        {0.95f, 0.78f, 0.2f, 1},  {0.3f, 0.65f, 0.35f, 1}, {0.55f, 0.3f, 0.6f, 1},  {0.95f, 0.55f, 0.2f, 1}};
    float pick = random.value();
    Color c = pick < 0.35f  ? stand.seatColor
              : pick < 0.5f ? stand.accentColor
                            : kNeutrals[random.Range(0, 8)];
    return Shade(c, random.Range(0.8f, 1.1f));
}

Color CrowdSkin(engine::Random& random) {
    static const Color kSkins[] = {
        {0.96f, 0.8f, 0.66f, 1}, {0.87f, 0.67f, 0.5f, 1}, {0.7f, 0.5f, 0.35f, 1}, {0.45f, 0.31f, 0.22f, 1}};
    return kSkins[random.Range(0, 4)];
}

// A head a few pixels wide: eight facets read as round from the stands'
// distance, at two fifths of the triangles of the rounder solid.
MeshData Head(float r) {
    MeshData m;
    const Vector3 tips[6] = {{r, 0, 0}, {-r, 0, 0}, {0, r * 1.1f, 0}, {0, -r, 0}, {0, 0, r}, {0, 0, -r}};
    // One tip from each axis pair makes a facet, 2 x 2 x 2 = 8 in all. Facets share no vertices,
    // so each keeps its own flat normal.
    for (int sx : {0, 1})
        for (int sy : {2, 3})
            for (int sz : {4, 5}) {
                Vector3 a = tips[sx], b = tips[sy], c = tips[sz];
                Vector3 n = engine::Cross(b - a, c - a).normalized();
                // a + b + c points from the head's centre to the facet, so a negative dot means
                // the normal looks inwards. Swapping two corners turns the winding to match the
                // negated normal.
                if (engine::Dot(n, a + b + c) < 0) {
                    std::swap(b, c);
                    n = -n;
                }
                const uint32_t base = static_cast<uint32_t>(m.vertices.size());
                m.vertices.push_back({a, n, {0, 0}});
                m.vertices.push_back({b, n, {1, 0}});
                m.vertices.push_back({c, n, {0, 1}});
                m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
            }
    return m;
}

}  // namespace

void AppendSupporter(MeshData& out, Vector3 s, Color shirt, Color skin, bool armsUp) {
    // Torso leaning back a little on the seat, a faceted head, and sometimes arms in the air.
    AppendPart(out, TaperedBox({0.4f, 0.26f}, {0.34f, 0.22f}, 0.5f).SetColor(shirt),
               Matrix4::Translate({s.x, s.y + 0.27f, s.z + 0.05f}));
    // The 45 degree turn brings facets to the front instead of a tip.
    AppendPart(out, Head(0.17f).SetColor(skin),
               Matrix4::TRS({s.x, s.y + 0.66f, s.z + 0.04f}, engine::Quaternion::AngleAxis(45, {0, 1, 0}),
                            Vector3::one()));
    if (armsUp)
        for (float side : {-1.0f, 1.0f})
            AppendPart(out, MB::Box({0.1f, 0.42f, 0.1f}).SetColor(side < 0 ? shirt : skin),
                       Matrix4::TRS({s.x + side * 0.24f, s.y + 0.72f, s.z + 0.02f},
                                    engine::Quaternion::AngleAxis(side * -14, {0, 0, 1}), Vector3::one()));
}

// Follows BuildStandMesh's steps: 0.6 of depth and one tierGap between tiers, 0.8 for the front
// wall, and 1.0 of depth to hold the 0.6 back wall. A default stand of six rows gives 5.1 + 1.0 =
// 6.1 deep.
Vector2 StandExtent(const StandSpec& stand) {
    const int rows = stand.tiers * stand.rowsPerTier;
    float depth = rows * stand.rowDepth + (stand.tiers - 1) * 0.6f + 1.0f;
    float height = rows * stand.rowRise + (stand.tiers - 1) * stand.tierGap + 0.8f +
                   (stand.backWall ? (stand.roof ? 2.6f : 1.4f) : 1.0f);
    return {depth, height};
}

MeshData BuildStandMesh(const StandSpec& stand, engine::Random& random) {
    MeshData out;
    const float L = stand.length;
    const Color riser = stand.standColor, stepTop = Shade(stand.standColor, 1.08f);
    const Color seat = stand.seatColor, aisle = Shade(stand.standColor, 0.92f);
    // The front wall that the first row sits on.
    float z = 0, y = 0.8f;
    AddBox(out, {0, y / 2, 0.15f}, {L, y, 0.3f}, Shade(stand.standColor, 0.85f));
    // At least one seat, even on a stand shorter than the spacing. A length of 40 at 0.62 gives 64
    // seats, the first at x = -19.53, so the row is centred.
    const int seatsPerRow = std::max(1, static_cast<int>(L / stand.seatSpacing));
    const float firstSeat = -0.5f * (seatsPerRow - 1) * stand.seatSpacing;
    for (int tier = 0; tier < stand.tiers; ++tier) {
        if (tier > 0) {
            // The band between tiers: a wall in the accent colour, set back a little.
            z += 0.6f;
            AddBox(out, {0, y + stand.tierGap / 2, z + 0.2f}, {L, stand.tierGap, 0.4f}, stand.accentColor);
            y += stand.tierGap;
        }
        for (int row = 0; row < stand.rowsPerTier; ++row) {
            const float top = y + stand.rowRise, zc = z + stand.rowDepth / 2;
            // Each row's box goes down to the ground, so there is no hollow under the steps.
            AddBox(out, {0, top / 2, zc}, {L, top, stand.rowDepth}, riser);
            AddBox(out, {0, top + 0.01f, zc}, {L, 0.02f, stand.rowDepth}, stepTop);
            const Vector3 seatAt{0, top + 0.22f, z + stand.rowDepth * 0.55f};
            for (int i = 0; i < seatsPerRow; ++i) {
                const float x = firstSeat + i * stand.seatSpacing;
                // Seats 7, 21, 35 and so on become stairs. They skip the draws below, so moving an
                // aisle also reshuffles the crowd after it.
                if (i % 14 == 7) {  // aisle stairs
                    AddBox(out, {x, top + 0.03f, zc}, {stand.seatSpacing, 0.04f, stand.rowDepth}, aisle);
                    continue;
                }
                // A taken seat uses more draws than an empty one, so changing crowdDensity changes
                // the later supporters too.
                if (random.value() < stand.crowdDensity) {
                    AppendSupporter(out, {x + random.Range(-0.05f, 0.05f), seatAt.y, seatAt.z},
                                    CrowdShirt(random, stand), CrowdSkin(random), random.value() < 0.12f);
                } else {
                    // An empty seat: pan and back.
                    AddBox(out, {x, top + 0.12f, seatAt.z - 0.05f}, {stand.seatSpacing * 0.8f, 0.1f, 0.36f},
                           seat);
                    AddBox(out, {x, top + 0.35f, seatAt.z + 0.16f}, {stand.seatSpacing * 0.8f, 0.4f, 0.08f},
                           Shade(seat, 0.9f));
                }
            }
            z += stand.rowDepth;
            y = top;
        }
    }
    // The back wall, and a roof on columns over the upper rows.
    const float wallH = stand.roof ? 2.6f : 1.4f;
    if (stand.backWall)
        AddBox(out, {0, (y + wallH) / 2, z + 0.3f}, {L, y + wallH, 0.6f}, Shade(stand.standColor, 0.8f));
    if (stand.roof) {
        // The roof's back edge lines up with the wall's at z + 0.6, and its depth stops at 9. Two
        // tiers of six default rows end at z = 10.8, so the roof starts at 2.4 and leaves the
        // front rows open.
        const float roofY = y + wallH + 0.1f, roofDepth = std::min(z, 9.0f), roofFront = z + 0.6f - roofDepth;
        AddBox(out, {0, roofY, roofFront + roofDepth / 2}, {L + 1, 0.3f, roofDepth},
               Shade(stand.standColor, 0.7f));
        AddBox(out, {0, roofY - 0.05f, roofFront}, {L + 1.1f, 0.5f, 0.25f}, stand.accentColor);
        // Five columns a quarter of the length apart; the 0.01 keeps rounding from dropping the
        // last. The length must be above zero, or x would not advance.
        for (float x = -L / 2; x <= L / 2 + 0.01f; x += L / 4) {
            float colY = roofY;
            AppendPart(out, Tube({x, 0, z + 0.2f}, {x, colY, z + 0.2f}, 0.12f, 6)
                                .SetColor(Shade(stand.standColor, 0.6f)));
        }
    }
    return out;
}

}  // namespace toop::art
