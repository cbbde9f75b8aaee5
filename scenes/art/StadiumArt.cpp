#include "scenes/art/StadiumArt.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "scenes/Enclosure.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/BoardArt.h"
#include "scenes/art/GoalArt.h"
#include "scenes/art/PitchArt.h"
#include "scenes/art/StandArt.h"
#include "scenes/art/SurroundArt.h"

namespace toop::art {

using engine::Color;
using engine::Matrix4;
using engine::Quaternion;
using engine::Vector2;

namespace {

// A level rectangle with a rectangular hole, both centred on the origin;
// each of its four strips cut `cuts` times each way.
engine::MeshData FlatFrame(Vector2 outerHalf, Vector2 innerHalf, float y, int cuts = 1) {
    engine::MeshData out;
    auto strip = [&](float x0, float x1, float z0, float z1) {
        out.Append(engine::MeshBuilder::Plane(x1 - x0, z1 - z0, cuts, cuts),
                   Matrix4::Translate({(x0 + x1) * 0.5f, y, (z0 + z1) * 0.5f}));
    };
    strip(-outerHalf.x, outerHalf.x, innerHalf.y, outerHalf.y);
    strip(-outerHalf.x, outerHalf.x, -outerHalf.y, -innerHalf.y);
    strip(innerHalf.x, outerHalf.x, -innerHalf.y, innerHalf.y);
    strip(-outerHalf.x, -innerHalf.x, -innerHalf.y, innerHalf.y);
    return out;
}

// Sets the main camera's clear colour to the sky before the first frame, as
// the camera is made after the stadium.
class SkyColor : public engine::Component {
public:
    Color sky;
    void Start() override {
        if (engine::Camera* cam = engine::Camera::main(world())) cam->clearColor = sky;
    }
};

// Where the match camera mostly stands, for haze worked out once.
constexpr engine::Vector3 kMatchEye{0, 31, -29};

// The lit shader's colour for a normal, without the albedo.
Color LightFor(const StadiumMood& mood, engine::Vector3 n) {
    const engine::SceneLighting& l = mood.lighting;
    const float diffuse =
        std::clamp((engine::Dot(n, -mood.lightDirection.normalized()) + 0.3f) / 1.3f, 0.0f, 1.0f);
    const Color hemisphere = Mix(l.groundColor, l.ambientColor, n.y * 0.5f + 0.5f);
    const float k = l.intensity * diffuse;
    return {hemisphere.r + l.color.r * k, hemisphere.g + l.color.g * k, hemisphere.b + l.color.b * k, 1};
}

// The big lit pieces whose faces are flat (the stands' boxes and cards, the
// scenery) are lit per vertex once and drawn unlit: for a flat face the lit
// shader gives the same colour at every pixel anyway. Under haze the
// untextured ones (the scenery and the ground beyond the stands) are also
// hazed per vertex as the match camera sees them, and the scene draws
// without fog: the fog worked out at every pixel of the screen cost more
// than the stands. What stands nearer than the haze's start (the pitch, the
// stands, the footballers) loses nothing.
void BakeLight(engine::Transform* root, const StadiumMood& mood, bool haze) {
    const engine::SceneLighting& l = mood.lighting;
    for (const char* name : {"StandFar", "StandNear", "StandEast", "StandWest", "BackdropFar", "BackdropEast",
                             "BackdropWest", "Land", "Surround"}) {
        engine::Transform* t = root->Find(name);
        auto* r = t ? t->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
        if (!r || !r->mesh || !r->material()) continue;
        const engine::Material& m = *r->material();
        const bool lit = m.shader == engine::ShaderKind::Lit, textured = m.mainTexture != nullptr;
        if (!lit && !haze) continue;
        engine::MeshData data = r->mesh->data();
        for (engine::Vertex& v : data.vertices) {
            Color c = engine::MultiplyColor(v.color, m.color);
            if (lit)
                c = engine::MultiplyColor(c, LightFor(mood, t->TransformDirection(v.normal).normalized()));
            if (haze && !textured) {
                const float d = (t->TransformPoint(v.position) - kMatchEye).magnitude();
                c = Mix(c, l.fogColor, std::clamp((d - l.fogStart) / (l.fogEnd - l.fogStart), 0.0f, 1.0f));
            }
            v.color = WithAlpha(c, 1);
        }
        auto unlit = UnlitMaterial();
        unlit->mainTexture = m.mainTexture;
        unlit->textureScale = m.textureScale;
        unlit->textureOffset = m.textureOffset;
        r->mesh = engine::Mesh::Create(std::move(data), name);
        r->SetMaterial(unlit);
    }
}

constexpr float kStandGap = 1.6f;  // from the boards to the first row

// The stands stand back from the enclosure: behind the nets and the touch-line boards.
float HalfX(const StadiumLayout& L) { return EnclosureInnerExtent(L).x; }
float HalfZ(const StadiumLayout& L) { return EnclosureInnerExtent(L).y; }

// The stands of a ground: the far side is the big one the camera looks at,
// the near side under the camera stays low, the ends sit between.
struct GroundStands {
    StandSpec far, nearSide, ends;
    bool endStands = true;
};

GroundStands StandsFor(const StadiumLayout& L, const StadiumMood& mood) {
    GroundStands g;
    StandSpec base;
    base.standColor = L.standColor;
    base.seatColor = L.seatColor;
    base.accentColor = mood.flagColor;
    g.far = base;
    g.far.length = 2 * HalfX(L) + 2;
    g.far.tiers = std::max(1, L.standTiers);
    g.far.rowsPerTier = L.standTiers <= 1 ? 8 : 6;
    g.far.roof = true;
    g.nearSide = base;
    g.nearSide.length = g.far.length;
    g.nearSide.tiers = 1;
    g.nearSide.rowsPerTier = 2;
    g.nearSide.backWall = false;
    g.ends = base;
    g.ends.length = 2 * HalfZ(L) + 2;
    g.ends.tiers = std::max(1, L.standTiers - 1);
    g.ends.rowsPerTier = L.standTiers <= 1 ? 4 : 6;
    g.ends.roof = L.standTiers >= 3;
    return g;
}

}  // namespace

StadiumMood MoodFor(const StadiumLayout& L) {
    StadiumMood m;
    auto& s = m.lighting;
    if (L.sceneName == "Court1") {  // a sunny afternoon in the park
        s.color = {1.0f, 0.97f, 0.9f, 1};
        s.intensity = 0.72f;
        s.ambientColor = {0.58f, 0.64f, 0.72f, 1};
        s.groundColor = {0.36f, 0.36f, 0.3f, 1};
        m.lightDirection = {0.35f, -1.0f, 0.55f};
        m.surroundColor = {0.72f, 0.68f, 0.6f, 1};
        m.outerGroundColor = {0.45f, 0.64f, 0.36f, 1};
        m.flagColor = {0.98f, 0.85f, 0.2f, 1};
        m.backdrop = static_cast<int>(Backdrop::Park);
    } else if (L.sceneName == "Court2") {  // the city arena at sunset: warm, low light
        s.color = {1.0f, 0.82f, 0.62f, 1};
        s.intensity = 0.78f;
        s.ambientColor = {0.62f, 0.55f, 0.55f, 1};
        s.groundColor = {0.35f, 0.3f, 0.28f, 1};
        s.fog = true;
        s.fogColor = Mix(L.skyColor, Color{1, 1, 1, 1}, 0.15f);
        s.fogStart = 70;
        s.fogEnd = 260;
        m.lightDirection = {-0.8f, -0.55f, 0.45f};
        m.surroundColor = {0.5f, 0.46f, 0.44f, 1};
        m.outerGroundColor = {0.46f, 0.43f, 0.42f, 1};
        m.flagColor = {0.98f, 0.98f, 0.98f, 1};
        m.backdrop = static_cast<int>(Backdrop::City);
    } else if (L.sceneName == "Court3") {  // the national stadium at night, under floodlights
        s.color = {0.92f, 0.96f, 1.0f, 1};
        s.intensity = 0.8f;
        s.ambientColor = {0.4f, 0.44f, 0.58f, 1};
        s.groundColor = {0.24f, 0.24f, 0.28f, 1};
        m.lightDirection = {0.1f, -1.0f, 0.35f};
        m.surroundColor = {0.3f, 0.31f, 0.35f, 1};
        m.outerGroundColor = {0.1f, 0.11f, 0.16f, 1};
        m.flagColor = {0.3f, 0.85f, 0.95f, 1};
        m.backdrop = static_cast<int>(Backdrop::Night);
    } else {
        // A ground this table does not know: day or night from its sky.
        const bool night = Luma(L.skyColor) < 0.3f;
        s.ambientColor =
            night ? Color{0.4f, 0.44f, 0.58f, 1} : Mix(L.skyColor, Color{0.6f, 0.6f, 0.6f, 1}, 0.5f);
        m.backdrop = static_cast<int>(night ? Backdrop::Night : Backdrop::Park);
    }
    return m;
}

Color FlatGroundLight(const StadiumMood& mood) {
    // The lit shader's terms for a normal straight up: the sky half of the
    // hemisphere and the wrapped diffuse of the light.
    const engine::SceneLighting& l = mood.lighting;
    const float diffuse = std::clamp((-mood.lightDirection.normalized().y + 0.3f) / 1.3f, 0.0f, 1.0f);
    const float k = l.intensity * diffuse;
    return {l.ambientColor.r + l.color.r * k, l.ambientColor.g + l.color.g * k,
            l.ambientColor.b + l.color.b * k, 1};
}

Vector2 StadiumOuterExtent(const StadiumLayout& L) {
    const StadiumMood mood = MoodFor(L);
    const GroundStands g = StandsFor(L, mood);
    return {HalfX(L) + kStandGap + StandExtent(g.ends).x, HalfZ(L) + kStandGap + StandExtent(g.far).x};
}

StadiumArtObjects BuildStadiumArt(engine::World& w, const StadiumLayout& L, engine::Transform* parent) {
    StadiumArtObjects out;
    const StadiumMood mood = MoodFor(L);
    out.root = w.CreateGameObject("StadiumArt", parent);
    engine::Transform* root = &out.root->transform();

    engine::Transform* floorT = parent ? parent->Find("CourtFloor") : nullptr;
    out.floor = floorT ? &floorT->gameObject() : w.CreateGameObject("CourtFloor", parent);
    BuildPitch(L, out.floor, FlatGroundLight(mood));
    BuildGoals(w, L, root);
    BuildBoards(w, L, root);

    // The stands, one mesh each, and their crowds painted when first drawn;
    // a crowd is the same in every run of a ground.
    const uint64_t crowdSeed = 0x5eed + static_cast<uint64_t>(L.sceneName.size() * 131 + L.standTiers * 17);
    engine::Random random(crowdSeed);
    const GroundStands g = StandsFor(L, mood);
    const float hx = HalfX(L), hz = HalfZ(L);
    uint64_t standIndex = 0;
    auto stand = [&](const char* name, const StandSpec& kind, engine::Vector3 front, float yaw) {
        const std::string picture = "art.crowd." + L.sceneName + "." + name;
        const uint64_t seed = crowdSeed * 7919 + ++standIndex;
        if (!engine::TextureLibrary::Has(picture))  // kept in the library for the next match here
            engine::TextureLibrary::Register(picture, [kind, seed] { return PaintStandCrowd(kind, seed); });
        auto material = LitMaterial();
        material->mainTexture = engine::TextureLibrary::GetDeferred(picture);
        engine::GameObject* obj = AddMeshObject(w, name, root, BuildStandMesh(kind), {material});
        obj->transform().SetLocalPosition(front);
        obj->transform().SetLocalRotation(Quaternion::AngleAxis(yaw, {0, 1, 0}));
    };
    stand("StandFar", g.far, {0, 0, hz + kStandGap}, 0);
    stand("StandNear", g.nearSide, {0, 0, -hz - kStandGap}, 180);
    if (g.endStands) {
        stand("StandEast", g.ends, {hx + kStandGap, 0, 0}, 90);
        stand("StandWest", g.ends, {-hx - kStandGap, 0, 0}, -90);
    }

    // The ground around the pitch: a surround under the stands and the land
    // beyond, each a frame round what lies inside it (a metre under its edge),
    // so that no pixel of the screen is drawn twice over by them.
    const Vector2 outer = StadiumOuterExtent(L);
    const Vector2 surroundHalf{outer.x + 4, outer.y + 4};
    const Vector2 pitchHalf = PitchSurfaceSize(L) * 0.5f;
    // The stands hide most of both: they are drawn after everything else opaque.
    for (engine::GameObject* ground :
         {AddMeshObject(w, "Surround", root, FlatFrame(surroundHalf, pitchHalf - Vector2{1, 1}, -0.02f),
                        {UnlitMaterial(engine::MultiplyColor(mood.surroundColor, FlatGroundLight(mood)))}),
          AddMeshObject(
              w, "Land", root,
              FlatFrame({350, 350}, surroundHalf - Vector2{1, 1}, -0.06f, mood.lighting.fog ? 12 : 1),
              {UnlitMaterial(engine::MultiplyColor(mood.outerGroundColor, FlatGroundLight(mood)))})})
        ground->GetComponent<engine::MeshRenderer>()->sortingOrder = 1;

    BuildCornerFlags(w, L, mood.flagColor, root);
    if (L.floodlights) BuildFloodlights(w, outer, root);
    BuildBackdrop(w, static_cast<Backdrop>(mood.backdrop), outer, random, root);

    out.light = w.CreateGameObject("StadiumLight", root);
    auto* light = out.light->AddComponent<engine::Light>();
    static_cast<engine::SceneLighting&>(*light) = mood.lighting;
    const bool haze = mood.lighting.fog && mood.lighting.fogEnd > mood.lighting.fogStart;
    BakeLight(root, mood, haze);
    if (haze) light->fog = false;
    out.light->transform().SetRotation(Quaternion::LookRotation(mood.lightDirection.normalized()));

    out.root->AddComponent<SkyColor>()->sky = L.skyColor;
    if (engine::Camera* cam = engine::Camera::main(w)) cam->clearColor = L.skyColor;
    return out;
}

}  // namespace toop::art
