// The gallery's scene: everything the renderer can draw, built in code.
#include "scenes/art/GalleryStadium.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/TrailRenderer.h"

namespace toop::art {

using namespace engine;

namespace {

// The pitch is 40 by 25 units and centred on the origin; goals, stand and boards are placed from
// these halves.
constexpr float kHalfLength = 20, kHalfWidth = 12.5f;

// Makes an object with one mesh and puts the material in slot 0. The position is local to the
// parent, or to the world when there is none.
GameObject* Solid(World& w, const std::string& name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> mat, Vector3 pos, Transform* parent = nullptr) {
    GameObject* go = w.CreateGameObject(name, parent);
    go->transform().SetLocalPosition(pos);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetMaterial(std::move(mat));
    return go;
}

std::shared_ptr<Material> Lit(Color c) { return Material::Create(ShaderKind::Lit, c); }

// Flies the ball on a loop over the pitch so that its trail shows.
class GalleryBallFlight : public Behaviour {
public:
    Vector3 centre{-4, 0, 2};
    void Update() override {
        // An angle growing by 2.2 radians a second, so one loop takes about 2.9 seconds. The ball
        // bobs twice per loop between heights 0.3 and 2.1; 0.3 is its radius, so it just touches
        // the grass at its lowest.
        float t = time().time * 2.2f;
        transform().SetPosition(centre +
                                Vector3{6 * std::cos(t), 1.2f + 0.9f * std::sin(t * 2), 3 * std::sin(t)});
    }
};

void BuildPitch(World& w) {
    auto grass = Material::Create(ShaderKind::Lit, Color{0.40f, 0.70f, 0.30f, 1});
    grass->mainTexture = ProceduralTextures::Stripes(256, 8, 12, {1, 1, 1, 1}, {0.86f, 0.9f, 0.84f, 1});
    // The 6 extra units leave a 3-unit border of grass outside each line.
    Solid(w, "Pitch", Mesh::Create(MeshBuilder::Plane(2 * kHalfLength + 6, 2 * kHalfWidth + 6), "pitch"),
          grass, {0, 0, 0});
    // The lines: one unlit white mesh composed of thin strips and rings.
    const float line = 0.15f, y = 0.005f;
    MeshData lines;
    // Uses x and z of the centre and ignores its height: each strip lies at y, slightly above the
    // grass, so that the two surfaces don't flicker through each other.
    auto strip = [&](Vector3 c, float sx, float sz) {
        lines.Append(MeshBuilder::Plane(sx, sz), Matrix4::Translate({c.x, y, c.z}));
    };
    strip({0, 0, -kHalfWidth}, 2 * kHalfLength, line);
    strip({0, 0, kHalfWidth}, 2 * kHalfLength, line);
    strip({-kHalfLength, 0, 0}, line, 2 * kHalfWidth);
    strip({kHalfLength, 0, 0}, line, 2 * kHalfWidth);
    strip({0, 0, 0}, line, 2 * kHalfWidth);
    lines.Append(MeshBuilder::Ring(3.5f, 3.5f + line, 48), Matrix4::Translate({0, y, 0}));
    lines.Append(MeshBuilder::Disc(0.25f, 16), Matrix4::Translate({0, y, 0}));
    for (float side : {-1.0f, 1.0f}) {
        // The box at each end is 3 deep and 10 wide. On the positive side its front line is at x
        // 17, and the side strips, centred on 18.5, reach from there to the goal line at 20.
        float x = side * (kHalfLength - 3);
        strip({x, 0, 0}, line, 10);
        strip({side * (kHalfLength - 1.5f), 0, -5}, 3, line);
        strip({side * (kHalfLength - 1.5f), 0, 5}, 3, line);
    }
    Solid(w, "Lines", Mesh::Create(std::move(lines), "lines"), Material::Create(ShaderKind::Unlit), {});
}

// Side is -1 or 1 and picks the goal line at x -20 or 20. The frame is built around the origin and
// then moved there as a whole.
void BuildGoal(World& w, float side) {
    // Posts and bar from cylinders, merged into one piece; the net is a
    // see-through box drawn from both sides.
    MeshData frame;
    const float r = 0.12f, width = 6, height = 2.2f;
    for (float z : {-width / 2, width / 2})
        frame.Append(MeshBuilder::Cylinder(r, height, 10), Matrix4::Translate({0, height / 2, z}));
    // A cylinder stands upright, so a quarter turn about x lays it along z. The extra 2 * r makes
    // it 6.24 long, enough to cover the tops of both posts to their outer sides.
    frame.Append(MeshBuilder::Cylinder(r, width + 2 * r, 10),
                 Matrix4::TRS({0, height, 0}, Quaternion::AngleAxis(90, {1, 0, 0}), Vector3::one()));
    Vector3 at{side * kHalfLength, 0, 0};
    Solid(w, "GoalFrame", Mesh::Create(std::move(frame), "goal"), Lit({0.97f, 0.97f, 0.97f, 1}), at);
    auto net = Material::Create(ShaderKind::TransparentUnlit, {1, 1, 1, 0.35f});
    net->mainTexture = ProceduralTextures::Checker(64, 16, {1, 1, 1, 1}, {1, 1, 1, 0.2f});
    net->doubleSided = true;
    // The box is 1.6 deep and its centre lies 0.85 behind the line, so it starts 0.05 behind the
    // goal line, clear of its plane.
    Solid(w, "GoalNet", Mesh::Create(MeshBuilder::Box({1.6f, height, width}), "net"), net,
          at + Vector3{side * 0.85f, height / 2, 0});
}

void BuildStand(World& w) {
    // Stepped terraces with seats, composed from boxes with vertex colours.
    MeshData stand;
    for (int row = 0; row < 5; ++row) {
        // Row 0 is 0.6 high at z 17.5 and row 4 is 4.2 high at z 23.9. Each step is a full block
        // from the ground up, and the 1.6 spacing equals its depth, so the terrace has no gaps.
        float z = kHalfWidth + 5 + row * 1.6f, h = 0.6f + row * 0.9f;
        stand.Append(MeshBuilder::Box({2 * kHalfLength + 10, h, 1.6f}).SetColor({0.78f, 0.8f, 0.84f, 1}),
                     Matrix4::Translate({0, h / 2, z}));
        for (int s = -12; s <= 12; ++s) {
            // Adding the row moves the yellow seats one place per step, which gives diagonal
            // stripes. Negative sums work too, since a remainder is 0 for multiples of 3 whatever
            // the sign.
            Color seat = (s + row) % 3 == 0 ? Color{0.95f, 0.75f, 0.2f, 1} : Color{0.2f, 0.45f, 0.85f, 1};
            stand.Append(MeshBuilder::Box({1.2f, 0.35f, 0.6f}).SetColor(seat),
                         Matrix4::Translate({s * 1.9f, h + 0.17f, z + 0.2f}));
        }
    }
    Solid(w, "Stand", Mesh::Create(std::move(stand), "stand"), Lit(Color::white()), {});
    // Advertising boards along the far touch line.
    MeshData boards;
    for (int i = -4; i <= 4; ++i) {
        // For negative odd i the remainder is -1, which still counts as true, so the colours
        // alternate evenly on both sides of the middle.
        Color c = i % 2 ? Color{0.9f, 0.25f, 0.25f, 1} : Color{0.98f, 0.98f, 0.98f, 1};
        boards.Append(MeshBuilder::Box({4.6f, 0.9f, 0.2f}).SetColor(c),
                      Matrix4::Translate({i * 4.8f, 0.45f, kHalfWidth + 2}));
    }
    Solid(w, "Boards", Mesh::Create(std::move(boards), "boards"), Lit(Color::white()), {});
}

std::shared_ptr<Mesh> FigureMesh() {
    // A footballer stand-in: capsule body, sphere head, cylinder legs; the
    // shirt is submesh 0 and the skin submesh 1, each with its own material.
    MeshData body;
    // The true flag starts a new submesh. The legs are appended without it and before the head, so
    // they join the shirt's submesh; added after the head they would take the skin material.
    body.Append(MeshBuilder::Capsule(0.38f, 1.3f, 10), Matrix4::Translate({0, 1.35f, 0}), true);
    for (float x : {-0.17f, 0.17f})
        body.Append(MeshBuilder::Cylinder(0.13f, 0.8f, 8), Matrix4::Translate({x, 0.4f, 0}));
    body.Append(MeshBuilder::Sphere(0.27f, 1), Matrix4::Translate({0, 2.25f, 0}), true);
    return Mesh::Create(std::move(body), "figure");
}

void BuildFigures(World& w) {
    // The figures share this mesh and the skin material, so a change to either shows on all five;
    // the shirt material is made separately for each.
    auto mesh = FigureMesh();
    auto skin = Lit({0.93f, 0.76f, 0.6f, 1});
    struct Kit {
        Color shirt;
        Vector3 at;
    };
    const Kit figures[] = {{{0.9f, 0.2f, 0.2f, 1}, {-8, 0, -3}},
                           {{0.9f, 0.2f, 0.2f, 1}, {-2, 0, 4}},
                           {{0.2f, 0.4f, 0.95f, 1}, {5, 0, -2}},
                           {{0.2f, 0.4f, 0.95f, 1}, {10, 0, 5}},
                           {{0.95f, 0.85f, 0.15f, 1}, {17, 0, 0}}};
    for (const Kit& k : figures) {
        GameObject* go = Solid(w, "Figure", mesh, Lit(k.shirt), k.at);
        go->GetComponent<MeshRenderer>()->SetMaterial(skin, 1);
        // Turns each figure by an angle taken from its x, so they face different ways but the same
        // way in each run: x -8 gives -104 degrees.
        go->transform().SetRotation(Quaternion::AngleAxis(k.at.x * 13, {0, 1, 0}));
        auto* shadow = go->AddComponent<BlobShadow>();
        shadow->size = 1.5f;
    }
}

void BuildShapes(World& w) {
    // One of each primitive, in bright colours, along the near side.
    struct Shape {
        const char* name;
        MeshData data;
        Color c;
        Vector3 at;
    };
    // Each height is half the shape's own, such as 1.0 for the capsule of height 2.0, so the
    // shapes stand on the ground.
    Shape shapes[] = {
        {"Box", MeshBuilder::Box({1.4f, 1.4f, 1.4f}), {0.95f, 0.55f, 0.15f, 1}, {-14, 0.7f, -8}},
        {"Sphere", MeshBuilder::Sphere(0.8f, 1), {0.6f, 0.3f, 0.85f, 1}, {-10, 0.8f, -8}},
        {"Capsule", MeshBuilder::Capsule(0.5f, 2.0f, 12), {0.15f, 0.75f, 0.75f, 1}, {-6, 1.0f, -8}},
        {"Cylinder", MeshBuilder::Cylinder(0.6f, 1.4f, 12), {0.9f, 0.3f, 0.55f, 1}, {6, 0.7f, -8}},
        {"Cone", MeshBuilder::Cone(0.7f, 1.6f, 12), {0.98f, 0.85f, 0.2f, 1}, {10, 0.8f, -8}},
        {"SmoothSphere", MeshBuilder::Sphere(0.8f, 3, true), {0.3f, 0.8f, 0.4f, 1}, {14, 0.8f, -8}}};
    for (Shape& s : shapes) {
        // The mesh data is moved out, so the array entry can't be used to build a second object.
        GameObject* go = Solid(w, s.name, Mesh::Create(std::move(s.data), s.name), Lit(s.c), s.at);
        go->AddComponent<BlobShadow>()->size = 2.0f;
    }
    // A ground marker ring as the footballer indicators use: transparent, tinted.
    auto marker = Material::Create(ShaderKind::TransparentUnlit, {1, 1, 1, 0.9f});
    marker->SetColor("_TintColor", {1.0f, 0.92f, 0.02f, 1});
    // Centred under the first figure at (-8, -3), and at 0.02 a little higher than the pitch
    // lines.
    Solid(w, "Marker", Mesh::Create(MeshBuilder::Ring(0.7f, 0.95f, 32)), marker, {-8, 0.02f, -3});
}

void BuildBall(World& w) {
    GameObject* ball =
        Solid(w, "Ball", Mesh::Create(MeshBuilder::Sphere(0.3f, 2)), Lit(Color::white()), {-4, 1, 2});
    // The flight sets the position on each update, so the starting point given above holds only
    // until the first one.
    ball->AddComponent<GalleryBallFlight>();
    auto* trail = ball->AddComponent<TrailRenderer>();
    // Half a second of trail covers about a sixth of the ball's loop.
    trail->time = 0.5f;
    trail->startWidth = 0.45f;
    trail->startColor = {1, 1, 1, 0.85f};
    ball->AddComponent<BlobShadow>()->size = 0.8f;

    GameObject* fx = w.CreateGameObject("KickEffect");
    fx->transform().SetPosition({3, 0.3f, 1});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->burstCount = 40;
    // With a lifetime of 1.2 seconds this rate keeps about 36 particles in the air, besides the
    // burst of 40.
    ps->emissionRate = 30;
    ps->looping = true;
    ps->coneAngle = 40;
    ps->startSpeedMin = 3;
    ps->startSpeedMax = 7;
    ps->startLifetime = 1.2f;
    ps->startSize = 0.45f;
    ps->endSize = 0.15f;
    ps->startColor = {1.0f, 0.95f, 0.55f, 1};
    // The alpha falls to 0, so particles fade out instead of vanishing at the end of their life.
    ps->endColor = {1.0f, 0.45f, 0.1f, 0};
    // A fixed seed starts the random sequence at the same point in each run.
    ps->seed = 7;
}

}  // namespace

// Builds the whole scene between BeginBuild and EndBuild; new objects belong between those two
// calls. The parts don't depend on each other, so their order is free.
void BuildGalleryStadium(World& w) {
    w.BeginBuild();
    GameObject* sun = w.CreateGameObject("Sun");
    sun->transform().SetRotation(Quaternion::Euler(55, -35, 0));
    sun->AddComponent<Light>();

    GameObject* cam = w.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 40;
    camera->farClipPlane = 300;
    float a = 47.5f * kDeg2Rad;
    // A unit vector from the target up and back at 47.5 degrees. Forty units along it from (0, 0,
    // 1) puts the camera near (0, 29.5, -26), and looking along -d keeps that target in the centre
    // of the view.
    Vector3 d{0, std::sin(a), -std::cos(a)};
    cam->transform().SetPosition(Vector3{0, 0, 1} + d * 40);
    cam->transform().SetRotation(Quaternion::LookRotation(-d));

    BuildPitch(w);
    BuildGoal(w, -1);
    BuildGoal(w, 1);
    BuildStand(w);
    BuildFigures(w);
    BuildShapes(w);
    BuildBall(w);
    w.EndBuild();
}

void DrawGalleryOverlay(Renderer& renderer) {
    Overlay2D& o = renderer.overlay();
    Vector2 screen = o.screenSize();
    // The width follows the window's shape, so a unit is equally long both ways and squares stay
    // square: 1920 by 1080 gives a canvas of 1600 by 900.
    o.SetCanvasSize({900 * screen.x / screen.y, 900});  // the UI's 900-unit-high canvas
    // One plain white texture serves each shape below; the tint alone gives the colour.
    auto white = TextureLibrary::Get("engine.white");
    // A score panel with two team swatches.
    o.DrawTexture({20, 820, 300, 60}, white.get(), {0.05f, 0.1f, 0.2f, 0.7f});
    // Both swatches keep 12 units from the panel's edges: the panel spans x 20 to 320, the
    // swatches 32 to 68 and 272 to 308.
    o.DrawTexture({32, 832, 36, 36}, white.get(), {0.9f, 0.2f, 0.2f, 1});
    o.DrawTexture({272, 832, 36, 36}, white.get(), {0.2f, 0.4f, 0.95f, 1});
    // A charge bar, filled from the left, on a dark back.
    o.DrawTexture({20, 30, 320, 26}, white.get(), {0, 0, 0, 0.5f});
    // Inset by 4 on each side, so the dark back shows as a frame. At 0.65 about 203 of the 312
    // units are filled.
    o.Draw({.rect = {24, 34, 312, 18},
            .tint = {1.0f, 0.6f, 0.05f, 1},
            .texture = white.get(),
            .fill = FillMethod::Horizontal,
            .fillAmount = 0.65f});
    // A radial timer, two thirds gone, and a rotated diamond.
    o.Draw({.rect = {380, 20, 70, 70},
            .tint = {1, 1, 1, 0.9f},
            .texture = white.get(),
            .fill = FillMethod::Radial360,
            .fillAmount = 0.66f,
            .fillOrigin = 2});
    o.Draw({.rect = {480, 30, 50, 50},
            .tint = {0.3f, 1.0f, 0.5f, 0.9f},
            .texture = white.get(),
            .rotation = 45});
}

}  // namespace toop::art
