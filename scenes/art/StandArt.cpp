#include "scenes/art/StandArt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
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

// The crowd picture: a cell of kSeatPx x kRowPx pixels for each seat of each
// row, the front row at the bottom, then a guard band and the white patch.
constexpr int kSeatPx = 8, kRowPx = 12, kGuardPx = 4, kPatchPx = 12;
// The card lies this far above the line of the steps' front edges, about
// where the seated crowd's shoulders were.
constexpr float kCardLift = 0.35f;

int SeatsPerRow(const StandSpec& s) { return std::max(1, static_cast<int>(s.length / s.seatSpacing)); }
int Rows(const StandSpec& s) { return s.tiers * s.rowsPerTier; }
int PictureHeight(const StandSpec& s) { return Rows(s) * kRowPx + kGuardPx + kPatchPx; }
bool IsAisle(int seat) { return seat % 14 == 7; }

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

// One seat's cell, x and y from its bottom-left pixel (y up the rows).
struct SeatLook {
    bool taken = false, armsUp = false;
    Color shirt, skin;
};

Color CellPixel(const StandSpec& stand, const SeatLook& s, bool aisle, int x, int y) {
    const Color riser = Shade(stand.standColor, 0.85f), step = Shade(stand.standColor, 1.08f);
    const Color behind = Shade(stand.standColor, 0.78f);  // the next row's riser, behind the heads
    if (aisle) return y == 0 ? riser : Shade(stand.standColor, y % 4 == 0 ? 0.86f : 0.95f);
    if (y < 3) return riser;
    if (s.taken) {
        const float dx = x - 3.5f, dy = y - 9.2f;
        if (dx * dx + dy * dy < 4.0f) return y >= 11 ? Shade(s.skin, 0.55f) : s.skin;  // head, hair on top
        if (x >= 1 && x <= 6 && y <= 7) return Shade(s.shirt, y == 7 ? 1.05f : 0.92f);
        if (s.armsUp && y >= 7 && (x == 0 || x == 7)) return x == 0 ? s.shirt : s.skin;
    } else {
        if (x >= 1 && x <= 6 && y >= 4 && y <= 5) return stand.seatColor;
        if (x >= 1 && x <= 6 && y >= 6 && y <= 8) return Shade(stand.seatColor, 0.85f);
    }
    return y == 3 ? step : behind;
}

// A quad a-b-c-d (in order round it) facing `normal`, one colour.
void AddQuad(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Vector2 ua, Vector2 ub,
             Vector2 uc, Vector2 ud, Color color) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (auto [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}, std::pair{d, ud}})
        m.vertices.push_back({p, normal, uv, color});
    if (engine::Dot(engine::Cross(b - a, c - a), normal) >= 0)
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

}  // namespace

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

std::shared_ptr<engine::Texture> PaintStandCrowd(const StandSpec& stand, uint64_t seed) {
    const int seats = SeatsPerRow(stand), rows = Rows(stand);
    const int width = seats * kSeatPx, height = PictureHeight(stand);
    engine::Random random(seed);
    std::vector<SeatLook> looks(static_cast<size_t>(seats) * rows);
    for (SeatLook& s : looks) {
        s.taken = random.value() < stand.crowdDensity;
        if (!s.taken) continue;
        s.shirt = CrowdShirt(random, stand);
        s.skin = CrowdSkin(random);
        s.armsUp = random.value() < 0.12f;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);  // the white patch on top
    auto put = [&](int x, int y, Color c) {
        uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
        p[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
        p[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < rows * kRowPx; ++y)
        for (int x = 0; x < width; ++x) {
            const int seat = x / kSeatPx, row = y / kRowPx;
            put(x, y,
                CellPixel(stand, looks[static_cast<size_t>(row) * seats + seat], IsAisle(seat), x % kSeatPx,
                          y % kRowPx));
        }
    // The guard band keeps the patch's white out of the last row's coarser mipmap levels.
    for (int y = rows * kRowPx; y < rows * kRowPx + kGuardPx; ++y)
        for (int x = 0; x < width; ++x) put(x, y, Shade(stand.standColor, 0.8f));
    auto tex = engine::Texture::FromPixels(width, height, std::move(rgba));
    tex->filter = engine::FilterMode::Trilinear;
    tex->wrap = engine::WrapMode::Clamp;
    return tex;
}

MeshData BuildStandMesh(const StandSpec& stand) {
    MeshData out;
    const float L = stand.length, hl = L / 2;
    const int seats = SeatsPerRow(stand);
    const float picH = static_cast<float>(PictureHeight(stand));
    const Vector2 patch{0.5f, 1 - 0.5f * kPatchPx / picH};
    // Plain parts: vertex colours on the picture's white patch.
    auto box = [&](Vector3 center, Vector3 size, Color c) {
        MeshData b = MB::Box(size);
        b.SetColor(c);
        AppendPart(out, SetUv(b, patch), Matrix4::Translate(center));
    };
    // u across the picture: seat i covers [i, i + 1) / seats.
    const float firstSeat = -0.5f * (seats - 1) * stand.seatSpacing;
    auto u = [&](float x) { return (x - firstSeat + stand.seatSpacing / 2) / (seats * stand.seatSpacing); };
    const Color riser = Shade(stand.standColor, 0.85f), side = Shade(stand.standColor, 0.75f);

    // The front wall that the first row sits on.
    float z = 0, y = 0.8f;
    box({0, y / 2, 0.15f}, {L, y, 0.3f}, Shade(stand.standColor, 0.85f));
    for (int tier = 0; tier < stand.tiers; ++tier) {
        if (tier > 0) {
            // The band between tiers: a wall in the accent colour, set back a little.
            z += 0.6f;
            box({0, y + stand.tierGap / 2, z + 0.2f}, {L, stand.tierGap, 0.4f}, stand.accentColor);
            y += stand.tierGap;
        }
        // The tier's body: its front, sides and back, under the card of its rows.
        const int n = stand.rowsPerTier;
        const float z0 = z, z1 = z + n * stand.rowDepth;
        const float yf = y + stand.rowRise + kCardLift, yb = y + (n + 1) * stand.rowRise + kCardLift;
        const float zBack = tier + 1 < stand.tiers ? z1 + 0.6f : z1;  // the walkway to the next band
        AddQuad(out, {-hl, 0, z0}, {hl, 0, z0}, {hl, yf, z0}, {-hl, yf, z0}, {0, 0, -1}, patch, patch, patch,
                patch, riser);
        for (float sx : {-1.0f, 1.0f})
            AddQuad(out, {sx * hl, 0, z0}, {sx * hl, yf, z0}, {sx * hl, yb, z1}, {sx * hl, 0, z1}, {sx, 0, 0},
                    patch, patch, patch, patch, side);
        if (zBack > z1) {
            AddQuad(out, {-hl, yb, z1}, {hl, yb, z1}, {hl, yb, zBack}, {-hl, yb, zBack}, {0, 1, 0}, patch,
                    patch, patch, patch, Shade(stand.standColor, 0.92f));
            for (float sx : {-1.0f, 1.0f})
                AddQuad(out, {sx * hl, 0, z1}, {sx * hl, yb, z1}, {sx * hl, yb, zBack}, {sx * hl, 0, zBack},
                        {sx, 0, 0}, patch, patch, patch, patch, side);
        }
        AddQuad(out, {-hl, 0, zBack}, {hl, 0, zBack}, {hl, yb, zBack}, {-hl, yb, zBack}, {0, 0, 1}, patch,
                patch, patch, patch, side);
        // The card: the tier's rows of the picture, front row at its front edge.
        const float v0 = tier * n * kRowPx / picH, v1 = (tier + 1) * n * kRowPx / picH;
        const Vector3 slope = Vector3{0, yb - yf, z1 - z0}.normalized();
        const Vector3 up{0, slope.z, -slope.y};  // faces the pitch and the sky
        AddQuad(out, {-hl, yf, z0}, {hl, yf, z0}, {hl, yb, z1}, {-hl, yb, z1}, up, {u(-hl), v0}, {u(hl), v0},
                {u(hl), v1}, {u(-hl), v1}, Color::white());
        z = z1;
        y += n * stand.rowRise;
    }
    // The back wall, and a roof on columns over the upper rows.
    const float wallH = stand.roof ? 2.6f : 1.4f;
    if (stand.backWall)
        box({0, (y + wallH) / 2, z + 0.3f}, {L, y + wallH, 0.6f}, Shade(stand.standColor, 0.8f));
    if (stand.roof) {
        const float roofY = y + wallH + 0.1f, roofDepth = std::min(z, 9.0f), roofFront = z + 0.6f - roofDepth;
        box({0, roofY, roofFront + roofDepth / 2}, {L + 1, 0.3f, roofDepth}, Shade(stand.standColor, 0.7f));
        box({0, roofY - 0.05f, roofFront}, {L + 1.1f, 0.5f, 0.25f}, stand.accentColor);
        for (float x = -L / 2; x <= L / 2 + 0.01f; x += L / 4) {
            MeshData column = Tube({x, 0, z + 0.2f}, {x, roofY, z + 0.2f}, 0.12f, 6);
            column.SetColor(Shade(stand.standColor, 0.6f));
            AppendPart(out, SetUv(column, patch));
        }
    }
    return out;
}

}  // namespace toop::art
