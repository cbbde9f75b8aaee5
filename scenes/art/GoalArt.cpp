/*
 * Builds the two goals' meshes and works out the boxes they are made of. GoalPieces derives one
 * goal's posts, bar and net boxes from the layout; BuildGoals rounds the posts and bar from those
 * boxes, then adds a back frame and net panels from the same measures. Each side becomes a frame
 * object with a net object under it, and both nets share one texture, registered by name.
 */
#include "scenes/art/GoalArt.h"

#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/TextureLibrary.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/PixelArt.h"

namespace toop::art {

using engine::Matrix4;
using engine::MeshData;
using engine::Quaternion;
namespace MB = engine::MeshBuilder;

namespace {

constexpr float kPost = 0.12f;     // the colliders' square section
constexpr float kNetCell = 0.15f;  // mesh size of the net in world units
constexpr int kNetTextureCells = 8;
const char* const kNetTexture = "art.net";

void RegisterNetTexture() {
    if (engine::TextureLibrary::Has(kNetTexture)) return;
    engine::TextureLibrary::Register(kNetTexture, [] {
        const float line = 0.09f;  // of a cell
        return PaintTexture(64, 64, [&](float u, float v) {
            float fu = u * kNetTextureCells, fv = v * kNetTextureCells;
            fu -= std::floor(fu);
            fv -= std::floor(fv);
            bool on = fu < line || fu > 1 - line || fv < line || fv > 1 - line;
            return on ? Color{1, 1, 1, 0.9f} : Color{1, 1, 1, 0.04f};
        });
    });
}

// A rectangle from `corner` along u and v, its uv in net cells so that every
// panel shows the same mesh size.
MeshData NetPanel(Vector3 corner, Vector3 u, Vector3 v) {
    MeshData m;
    // One copy of the texture covers 0.15 * 8 = 1.2 world units, so a panel 2.4 long gets su = 2
    // and shows 16 cells; this relies on the texture repeating past 1.
    const float su = u.magnitude() / (kNetCell * kNetTextureCells),
                sv = v.magnitude() / (kNetCell * kNetTextureCells);
    Vector3 n = Cross(u, v).normalized();
    m.vertices = {{corner, n, {0, 0}},
                  {corner + u, n, {su, 0}},
                  {corner + u + v, n, {su, sv}},
                  {corner + v, n, {0, sv}}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

}  // namespace

// The boxes lie outside the opening: a post's inner face is at hw, the bar's underside at h and
// the back net's inner face at depth d, which leaves a mouth of exactly 2 * hw by h. Only x
// mirrors with side; left is -z at both ends.
std::vector<GoalPiece> GoalPieces(const StadiumLayout& L, float side) {
    const float x = L.fieldSize.x * side;
    const float hw = L.goalHalfWidth, h = L.goalHeight, d = L.goalDepth;
    return {
        {"PostLeft", {x, h / 2, -hw - kPost / 2}, {kPost, h, kPost}},
        {"PostRight", {x, h / 2, hw + kPost / 2}, {kPost, h, kPost}},
        {"Crossbar", {x, h + kPost / 2, 0}, {kPost, kPost, 2 * hw + 2 * kPost}},
        {"NetBack", {x + side * (d + 0.05f), h / 2, 0}, {0.1f, h, 2 * hw}},
        {"NetSideLeft", {x + side * d / 2, h / 2, -hw - 0.05f}, {d, h, 0.1f}},
        {"NetSideRight", {x + side * d / 2, h / 2, hw + 0.05f}, {d, h, 0.1f}},
        {"NetRoof", {x + side * d / 2, h + 0.05f, 0}, {d, 0.1f, 2 * hw}},
    };
}

void BuildGoals(engine::World& w, const StadiumLayout& L, engine::Transform* parent) {
    RegisterNetTexture();
    auto white = LitMaterial(Hex("#FAFAFA"));
    auto net = TransparentMaterial({1, 1, 1, 0.85f});
    net->mainTexture = engine::TextureLibrary::GetDeferred(kNetTexture);  // painted when first drawn
    // Both side panels are wound the same way, so their normals agree and one of them would
    // otherwise show its back to a viewer inside the goal.
    net->doubleSided = true;
    for (float side : {-1.0f, 1.0f}) {
        const float x = L.fieldSize.x * side;
        // Here hw is the posts' centre line, half a post wider than the hw in GoalPieces, so the
        // back frame and net start from the middle of the posts.
        const float hw = L.goalHalfWidth + kPost / 2, h = L.goalHeight, d = L.goalDepth;
        const float r = kPost * 0.55f, back = x + side * d;
        MeshData frame;
        // Posts and bar on the colliders' centres, rounded for the eye.
        for (const GoalPiece& p : GoalPieces(L, side)) {
            // The match is by name: net boxes fall through, and a post renamed in GoalPieces would
            // lose its tube. A post's tube ends at h + 0.066, just past the bar's centre at h +
            // 0.06, which closes the corner.
            if (p.name == "PostLeft" || p.name == "PostRight")
                frame.Append(Tube(p.center - Vector3{0, h / 2, 0}, p.center + Vector3{0, h / 2 + r, 0}, r));
            else if (p.name == "Crossbar")
                frame.Append(Tube(p.center - Vector3{0, 0, hw + r}, p.center + Vector3{0, 0, hw + r}, r));
        }
        // The back frame that holds the net: thin tubes along its edges.
        const float t = 0.035f;
        for (float zs : {-hw, hw}) {
            frame.Append(Tube({x, t, zs}, {back, t, zs}, t));     // ground bar of each side
            frame.Append(Tube({back, 0, zs}, {back, h, zs}, t));  // back upright
            frame.Append(Tube({x, h, zs}, {back, h, zs}, t));     // roof edge
        }
        frame.Append(Tube({back, t, -hw}, {back, t, hw}, t));
        frame.Append(Tube({back, h, -hw}, {back, h, hw}, t));
        engine::GameObject* root =
            AddMeshObject(w, side < 0 ? "Goal1Art" : "Goal2Art", parent, std::move(frame), {white});

        MeshData panels;
        panels.Append(NetPanel({back, 0, -hw}, {0, 0, 2 * hw}, {0, h, 0}));
        for (float zs : {-hw, hw}) panels.Append(NetPanel({x, 0, zs}, {back - x, 0, 0}, {0, h, 0}));
        panels.Append(NetPanel({x, h + 0.02f, -hw}, {back - x, 0, 0}, {0, 0, 2 * hw}));
        AddMeshObject(w, "Net", &root->transform(), std::move(panels), {net});
    }
}

}  // namespace toop::art
