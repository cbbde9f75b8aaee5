#include "scenes/art/PitchArt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "scenes/Enclosure.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/FloorArt.h"
#include "scenes/art/PixelArt.h"

namespace toop::art {

using engine::Color;
using engine::Vector2;

namespace {

// The pitch picture's resolution, about what the match camera shows of the
// middle of the pitch: a line is three pixels wide, and a quarter of the
// biggest pitch takes 564 x 320 pixels (0.96 MB with its mipmaps).
constexpr float kPitchPixelsPerMetre = 20;

const Color kLineColor = Hex("#F7F7F2");

float Clamp01(float f) { return std::clamp(f, 0.0f, 1.0f); }
// How much of a pixel centred at `a` the span [lo, hi] covers, along one axis.
float Span(float a, float lo, float hi, float pixel) {
    return Clamp01(std::min(a - lo, hi - a) / pixel + 0.5f);
}
// A ring of radius `r` seen at distance `d` from its centre.
float Ring(float d, float r, float halfWidth, float pixel) {
    return Clamp01((halfWidth - std::fabs(d - r)) / pixel + 0.5f);
}
float Disc(float d, float r, float pixel) { return Clamp01((r - d) / pixel + 0.5f); }

// The tile's colour at (s, t) tiles, bilinear and repeating as the GPU reads it.
Color SampleTile(const engine::Texture& tile, float s, float t) {
    const int w = tile.width(), h = tile.height();
    const float x = (s - std::floor(s)) * w - 0.5f, y = (t - std::floor(t)) * h - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto at = [&](int px, int py) { return tile.GetPixel(((px % w) + w) % w, ((py % h) + h) % h); };
    return Mix(Mix(at(x0, y0), at(x0 + 1, y0), fx), Mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

// The pitch is drawn in `light` times its picture; the lines, white in any
// light, must still fit in the picture, so under a light dimmer than they are
// the material is brightened by the returned factor and the grass painted
// darker by it.
float LineHeadroom(Color light) {
    float k = 1;
    for (auto [line, lit] :
         {std::pair{kLineColor.r, light.r}, {kLineColor.g, light.g}, {kLineColor.b, light.b}})
        if (lit > 0) k = std::max(k, line / lit);
    return k;
}

std::shared_ptr<engine::Texture> PaintPitch(const StadiumLayout& L, const std::string& floorName,
                                            Color light) {
    const std::shared_ptr<engine::Texture> tile = PaintFloorTile(floorName);
    if (!tile) return nullptr;
    const float tileSize = FloorTileSize(floorName);
    const Vector2 half = PitchSurfaceSize(L) * 0.5f;
    const int width = std::max(1, static_cast<int>(std::lround(half.x * kPitchPixelsPerMetre)));
    const int height = std::max(1, static_cast<int>(std::lround(half.y * kPitchPixelsPerMetre)));
    const PitchMarkings m = MarkingsFor(L);
    const float pixel = half.x / width;
    const float k = LineHeadroom(light);
    const Color line{Clamp01(kLineColor.r / (light.r * k)), Clamp01(kLineColor.g / (light.g * k)),
                     Clamp01(kLineColor.b / (light.b * k)), 1};
    // u = 0 is the pitch's end, u = 1 the halfway line; v likewise across.
    auto tex = PaintTexture(width, height, [&](float u, float v) {
        const float x = (1 - u) * half.x, z = (1 - v) * half.y;
        const Color grass = Shade(SampleTile(*tile, x / tileSize, z / tileSize), 1 / k);
        return Mix(grass, line, MarkingCoverage(m, x, z, pixel));
    });
    tex->wrap = engine::WrapMode::Mirror;
    return tex;
}

}  // namespace

PitchMarkings MarkingsFor(const StadiumLayout& L) {
    PitchMarkings m;
    // fieldSize holds half-extents here: an x of 20 makes a pitch 40 long. Fields not set below
    // keep their defaults.
    m.halfLength = L.fieldSize.x;
    m.halfWidth = L.fieldSize.z;
    m.centreCircleRadius = 0.25f * L.fieldSize.z;
    m.goalAreaRadius = L.goalAreaRadius;
    m.penaltySpotDistance = 0.7f * L.goalAreaRadius;
    return m;
}

float MarkingCoverage(const PitchMarkings& m, float x, float z, float pixel) {
    // Every marking is symmetric across both halfway lines.
    x = std::fabs(x);
    z = std::fabs(z);
    const float h = m.lineWidth * 0.5f, hx = m.halfLength, hz = m.halfWidth;
    float c = Span(x, -hx - h, hx + h, pixel) * Span(z, hz - h, hz + h, pixel);  // touchline
    c = std::max(c, Span(x, hx - h, hx + h, pixel) * Span(z, -hz, hz, pixel));   // goal line
    c = std::max(c, Span(x, -h, h, pixel) * Span(z, -hz, hz, pixel));            // halfway line
    const float fromCentre = std::hypot(x, z);
    c = std::max(c, Ring(fromCentre, m.centreCircleRadius, h, pixel));
    c = std::max(c, Disc(fromCentre, m.spotRadius * 1.3f, pixel));
    c = std::max(c, Disc(std::hypot(x - (hx - m.penaltySpotDistance), z), m.spotRadius, pixel));
    if (x <= hx) {  // the goal area and the corner arcs lie inside the field
        c = std::max(c, Ring(std::hypot(x - hx, z), m.goalAreaRadius, h, pixel));
        if (z <= hz) c = std::max(c, Ring(std::hypot(x - hx, z - hz), m.cornerArcRadius, h, pixel));
    }
    return c;
}

Vector2 PitchSurfaceSize(const StadiumLayout& L) {
    const Vector2 inside = EnclosureInnerExtent(L);
    // The extent is measured from the centre, so the half unit of overlap is added before
    // doubling: 22 becomes 45.
    return {2 * (inside.x + 0.5f), 2 * (inside.y + 0.5f)};
}

void BuildPitch(const StadiumLayout& L, engine::GameObject* floor, Color light) {
    const Vector2 size = PitchSurfaceSize(L);
    auto* r = floor->GetComponent<engine::MeshRenderer>();
    if (!r) r = floor->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::Mesh::Create(engine::MeshBuilder::Plane(size.x, size.y, 8, 6), "pitch");
    r->SetMaterial(UnlitMaterial(light));
    ApplyPitchTexture(floor, L, FloorTextureNames().front(), light);
}

bool ApplyPitchTexture(engine::GameObject* floor, const StadiumLayout& L, const std::string& floorName,
                       Color light) {
    if (!floor) return false;
    auto* renderer = floor->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh || FloorTileSize(floorName) <= 0) {
        floor->world().log.Write(
            "art: pitch " + floor->name + " keeps its look: " +
            (renderer ? "no floor is called \"" + floorName + "\"" : "it has no mesh renderer"));
        return false;
    }
    const std::string name = "art.pitch." + L.sceneName + "." + floorName;
    if (!engine::TextureLibrary::Has(name))
        engine::TextureLibrary::Register(
            name, [layout = L, floorName, light] { return PaintPitch(layout, floorName, light); });
    engine::Material& m = renderer->UniqueMaterial(0);
    m.mainTexture = engine::TextureLibrary::GetDeferred(name);  // painted when first drawn
    const float k = LineHeadroom(light);
    m.color = {light.r * k, light.g * k, light.b * k, light.a};
    m.textureScale = {2, 2};  // the plane's uv runs 0..1 end to end: twice the quarter, mirrored
    m.textureOffset = {0, 0};
    return true;
}

}  // namespace toop::art
