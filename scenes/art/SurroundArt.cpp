/*
 * Dresses the space around the pitch and stands with corner flags, floodlight towers and a
 * backdrop of trees, houses or city blocks. Each builder gathers its parts into a few meshes,
 * split by material or by side of the ground, and hands them over to objects only once they are
 * complete. AroundGround chooses the backdrop's positions and calls back for each, and Tree, House
 * or a block then appends to that side's mesh. Positions and shapes draw from one random stream in
 * turn, so an added draw moves the scenery after it.
 */
#include "scenes/art/SurroundArt.h"

#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "scenes/art/ArtKit.h"

namespace toop::art {

using engine::Color;
using engine::Matrix4;
using engine::MeshData;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
namespace MB = engine::MeshBuilder;

void BuildCornerFlags(engine::World& w, const StadiumLayout& L, Color flagColor, engine::Transform* parent) {
    MeshData poles, flags;
    for (float xs : {-1.0f, 1.0f})
        for (float zs : {-1.0f, 1.0f}) {
            // The corners lie at plus and minus fieldSize, so it is used here as half the pitch's
            // width and length.
            const Vector3 base{xs * L.fieldSize.x, 0, zs * L.fieldSize.z};
            AppendPart(poles,
                       Tube(base, base + Vector3{0, 1.6f, 0}, 0.03f, 6).SetColor({0.95f, 0.95f, 0.95f, 1}));
            // A pennant pointing away from the pitch along the goal line.
            Vector3 top = base + Vector3{0, 1.58f, 0}, tip = top + Vector3{xs * 0.5f, -0.17f, 0};
            MeshData f;
            Vector3 n{0, 0, 1};
            // From a pole top at 1.58 the tip hangs at 1.41 and the lower corner at 1.22. The sign
            // of xs mirrors the triangle, which also reverses its winding.
            f.vertices = {{top, n, {0, 0}}, {tip, n, {1, 0}}, {top - Vector3{0, 0.36f, 0}, n, {0, 1}}};
            f.indices = {0, 1, 2};
            AppendPart(flags, f.SetColor(flagColor));
        }
    engine::GameObject* obj = AddMeshObject(w, "CornerFlags", parent, std::move(poles), {LitMaterial()});
    // The cloth is a single triangle without thickness, so it needs a double-sided material to
    // show from behind. That is why the pennants are kept out of the poles' mesh.
    auto cloth = LitMaterial();
    cloth->doubleSided = true;
    AddMeshObject(w, "Pennants", &obj->transform(), std::move(flags), {cloth});
}

void BuildFloodlights(engine::World& w, Vector2 outer, engine::Transform* parent) {
    MeshData towers, lamps;
    const Color steel{0.55f, 0.57f, 0.62f, 1};
    const float height = 30;
    for (float xs : {-1.0f, 1.0f})
        for (float zs : {-1.0f, 1.0f}) {
            // The towers stand 2 beyond the extent passed in, clear of the stands when that is
            // StadiumOuterExtent.
            const Vector3 base{xs * (outer.x + 2), 0, zs * (outer.y + 2)};
            // Three legs leaning in to a mast top, braced every few metres.
            const Vector3 top = base + Vector3{0, height, 0};
            for (int leg = 0; leg < 3; ++leg) {
                // The feet sit 120 degrees apart on a circle of radius 1.6, and all three legs
                // meet at the top.
                float a = leg * 2 * engine::kPi / 3;
                Vector3 foot = base + Vector3{1.6f * std::cos(a), 0, 1.6f * std::sin(a)};
                AppendPart(towers, Tube(foot, top, 0.16f, 5).SetColor(steel));
                // Each brace climbs from this leg to the next, t being the share of the way up.
                // The first goes from height 4.5 to 7.2; the fifth starts at 0.87 and ends at
                // 0.96, still below the top.
                for (float t = 0.15f; t < 0.9f; t += 0.18f) {
                    float b = a + 2 * engine::kPi / 3;
                    Vector3 nextFoot = base + Vector3{1.6f * std::cos(b), 0, 1.6f * std::sin(b)};
                    AppendPart(towers, Tube(foot + (top - foot) * t,
                                            nextFoot + (top - nextFoot) * (t + 0.09f), 0.06f, 4)
                                           .SetColor(steel));
                }
            }
            // The lamp bank faces the centre spot, tilted down towards it.
            Vector3 toCentre = Vector3{-base.x, -height, -base.z}.normalized();
            Quaternion face = Quaternion::LookRotation(toCentre);
            Matrix4 head = Matrix4::TRS(top + Vector3{0, 1.6f, 0}, face, Vector3::one());
            AppendPart(towers, MB::Box({5.2f, 3.4f, 0.4f}).SetColor({0.2f, 0.21f, 0.24f, 1}), head);
            // Lamps are placed in the bank's own frame and then carried by head, so they tilt with
            // it. Columns run from -2 to 2 and rows from -1.05 to 1.05, which keeps the 0.8
            // squares inside the 5.2 x 3.4 panel. At -0.22 they stand out of its face at -0.2.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 5; ++c)
                    AppendPart(lamps, MB::Box({0.8f, 0.8f, 0.1f}),
                               head * Matrix4::Translate({-2.0f + c * 1.0f, -1.05f + r * 1.05f, -0.22f}));
            // A halo around the bank.
        }
    // The lamps get their own mesh for the unlit material, which shows their colour whatever the
    // scene's light. No light component is made here; the towers are only geometry.
    engine::GameObject* obj = AddMeshObject(w, "Floodlights", parent, std::move(towers), {LitMaterial()});
    AddMeshObject(w, "FloodlightLamps", &obj->transform(), std::move(lamps),
                  {UnlitMaterial({1, 0.98f, 0.88f, 1})});
}

namespace {

// `at` is the foot of the trunk and size scales every measure. Both kinds of tree take the same
// two draws, so the choice between them does not shift the stream.
void Tree(MeshData& out, Vector3 at, float size, engine::Random& random) {
    const Color trunk{0.45f, 0.32f, 0.2f, 1};
    Color leaves = Shade(Color{0.3f, 0.6f, 0.28f, 1}, random.Range(0.8f, 1.15f));
    AppendPart(out, MB::Cylinder(0.18f * size, 1.6f * size, 6).SetColor(trunk),
               Matrix4::Translate(at + Vector3{0, 0.8f * size, 0}));
    if (random.value() < 0.5f) {
        AppendPart(out, MB::Cone(1.3f * size, 3.2f * size, 7).SetColor(leaves),
                   Matrix4::Translate(at + Vector3{0, 2.9f * size, 0}));
        AppendPart(out, MB::Cone(0.95f * size, 2.4f * size, 7).SetColor(Shade(leaves, 1.08f)),
                   Matrix4::Translate(at + Vector3{0, 4.0f * size, 0}));
    } else {
        AppendPart(out, MB::Sphere(1.5f * size, 1).SetColor(leaves),
                   Matrix4::TRS(at + Vector3{0, 2.9f * size, 0}, Quaternion(), {1, 0.85f, 1}));
    }
}

void House(MeshData& out, Vector3 at, float yaw, engine::Random& random) {
    static const Color kWalls[] = {
        {0.95f, 0.9f, 0.8f, 1}, {0.9f, 0.75f, 0.6f, 1}, {0.85f, 0.88f, 0.9f, 1}, {0.96f, 0.83f, 0.55f, 1}};
    const Color wall = kWalls[random.Range(0, 4)], roof{0.75f, 0.33f, 0.25f, 1};
    float wdt = random.Range(4.0f, 6.5f), dep = random.Range(4.0f, 5.5f), h = random.Range(3.0f, 5.5f);
    Matrix4 place = Matrix4::TRS(at, Quaternion::AngleAxis(yaw, {0, 1, 0}), Vector3::one());
    AppendPart(out, MB::Box({wdt, h, dep}).SetColor(wall), place * Matrix4::Translate({0, h / 2, 0}));
    // A pitched roof: a four-sided cone squashed along the ridge.
    AppendPart(out, MB::Cone(0.5f, 1, 4).SetColor(roof),
               place * Matrix4::TRS({0, h + 0.9f, 0}, Quaternion::AngleAxis(45, {0, 1, 0}),
                                    {wdt * 1.05f, 1.8f, dep * 1.05f}));
    // Two panes a quarter of the width either side of the middle, at x = -1.5 and 1.5 on a house 6
    // wide. They go on the -z face, the one the yaw turns to the ground, and stand slightly proud
    // of the wall.
    for (int i = 0; i < 2; ++i)
        AppendPart(out, MB::Box({0.9f, 0.9f, 0.05f}).SetColor({0.35f, 0.5f, 0.65f, 1}),
                   place * Matrix4::Translate({(i - 0.5f) * wdt * 0.5f, h * 0.6f, -dep / 2 - 0.02f}));
}

// Positions along the far side and the ends of the ground, `gap` beyond
// `outer`, with the yaw that turns a model's -z side towards the ground.
template <class Fn>
void AroundGround(Vector2 outer, float gap, float spacing, engine::Random& random, Fn fn) {
    // The stream is shared with fn, so whatever fn draws for one model also changes the step to
    // the next. The spacing must be above zero, or the loops would not advance.
    const float hx = outer.x + gap, hz = outer.y + gap;
    for (float x = -hx; x <= hx; x += spacing * random.Range(0.7f, 1.3f)) {
        fn(Vector3{x, 0, hz + random.Range(0.0f, spacing)}, 0.0f);
    }
    // Nothing on the near side: the match camera stands there.
    for (float z = -hz * 0.4f; z <= hz; z += spacing * random.Range(0.7f, 1.3f)) {
        fn(Vector3{hx + random.Range(0.0f, spacing), 0, z}, 90.0f);
        fn(Vector3{-hx - random.Range(0.0f, spacing), 0, z}, -90.0f);
    }
}

}  // namespace

void BuildBackdrop(engine::World& w, Backdrop kind, Vector2 outer, engine::Random& random,
                   engine::Transform* parent) {
    // One mesh for each side of the ground, so that a camera looking at one
    // end leaves out the other end's (a side's yaw: 0 far, 90 east, -90 west).
    MeshData sides[3];
    // Takes the exact yaw from AroundGround. A turned value such as House's jittered one would put
    // far-side models into the east or west mesh.
    auto side = [&](float yaw) -> MeshData& { return sides[yaw == 0 ? 0 : yaw > 0 ? 1 : 2]; };
    switch (kind) {
        case Backdrop::Park:
            AroundGround(outer, 3, 4.5f, random,
                         [&](Vector3 p, float yaw) { Tree(side(yaw), p, random.Range(0.9f, 1.5f), random); });
            // A second ring behind the trees: the first lies 3 to 7.5 beyond the stands and this
            // one 14 to 23, so their positions do not mix.
            AroundGround(outer, 14, 9, random, [&](Vector3 p, float yaw) {
                if (random.value() < 0.6f)
                    House(side(yaw), p, yaw + random.Range(-10.0f, 10.0f), random);
                else
                    Tree(side(yaw), p, random.Range(1.2f, 1.9f), random);
            });
            // Rolling hills on the horizon behind the far stand.
            for (int i = 0; i < 7; ++i) {
                // Centres run from -140 to 130, 45 apart. With the jitter two can be 65 apart,
                // still less than two of the smallest half-widths of 35, so the ridge stays
                // closed. Sunk by 6 with a radius of 22, the hills rise to 16.
                float x = -140 + i * 45 + random.Range(-10.0f, 10.0f);
                AppendPart(
                    sides[0],
                    MB::Sphere(1, 1).SetColor(Shade({0.42f, 0.62f, 0.4f, 1}, random.Range(0.85f, 1.05f))),
                    Matrix4::TRS({x, -6, outer.y + 110}, Quaternion(), {random.Range(35.0f, 55.0f), 22, 20}));
            }
            break;
        case Backdrop::City:
        case Backdrop::Night: {
            const bool night = kind == Backdrop::Night;
            // City and night share the same blocks and differ in colours and lit windows.
            AroundGround(outer, 14, 7, random, [&](Vector3 p, float yaw) {
                MeshData& scene = side(yaw);
                float h = random.Range(10.0f, 34.0f), wdt = random.Range(5.0f, 9.0f);
                Color c = night ? Shade({0.16f, 0.18f, 0.26f, 1}, random.Range(0.8f, 1.2f))
                                : Shade({0.72f, 0.68f, 0.7f, 1}, random.Range(0.75f, 1.1f));
                Matrix4 place = Matrix4::TRS(p, Quaternion::AngleAxis(yaw, {0, 1, 0}), Vector3::one());
                AppendPart(scene, MB::Box({wdt, h, wdt}).SetColor(c),
                           place * Matrix4::Translate({0, h / 2, 0}));
                // Bands of windows on the face that looks at the ground.
                Color glass = night ? Color{1.0f, 0.85f, 0.5f, 1} : Color{0.55f, 0.7f, 0.85f, 1};
                // Bands start at 2 and stop a metre below the roof: a block 10 high has them at 2,
                // 4.2, 6.4 and 8.6. By day each is drawn; at night about 55% are lit, and only
                // then does a band use up a draw.
                for (float y = 2; y < h - 1; y += 2.2f)
                    if (!night || random.value() < 0.55f)
                        AppendPart(scene, MB::Box({wdt * 0.8f, 0.7f, 0.05f}).SetColor(glass),
                                   place * Matrix4::Translate({0, y, -wdt / 2 - 0.03f}));
            });
            break;
        }
    }
    const char* names[3] = {"BackdropFar", "BackdropEast", "BackdropWest"};
    // The names follow the order of `sides`. A side that received nothing gets no object, as
    // happens to all three for a kind without a case above.
    for (int i = 0; i < 3; ++i)
        if (!sides[i].indices.empty())
            AddMeshObject(w, names[i], parent, std::move(sides[i]), {LitMaterial()});
}

}  // namespace toop::art
