/*
 * Builds effects by hanging child objects with configured particle systems, or one flat mesh,
 * under an object the caller supplies; a null object is ignored. The particle effects go through
 * one helper that makes the child and seeds it, after which the caller fills in the numbers.
 * Bursts that must wait have their automatic start switched off and a small behaviour added that
 * plays them later. Nothing here keeps a list of what was added, so calling a function twice on
 * one object adds the look twice.
 */
#include "scenes/art/EffectArt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureLibrary.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/PixelArt.h"

namespace toop::art {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

namespace {

// Starts a particle system that does not play on its own after a delay of game time.
class PlayAfter : public engine::Behaviour {
public:
    // Read once, in Start, so it has to be set right after the component is added; a later change
    // has no effect.
    float delay = 0;
    void Start() override {
        // The callback holds a Ref and tests it again when the delay ends, since the effect may
        // have been removed by then.
        engine::Ref<ParticleSystem> ps = gameObject().GetComponent<ParticleSystem>();
        Invoke(
            [ps] {
                if (ps) ps->Play();
            },
            delay);
    }
};

const char* const kConfettiTexture = "art.confetti";

// The texture is registered once and shared by name, but each call makes a new material.
std::shared_ptr<engine::Material> ConfettiMaterial() {
    if (!engine::TextureLibrary::Has(kConfettiTexture))
        engine::TextureLibrary::Register(kConfettiTexture, [] {
            // A paper square with a slightly soft edge.
            return PaintTexture(
                16, 16,
                [](float u, float v) {
                    // Distance to the nearest edge, from 0 to 0.5 of the side. Times 10 and
                    // clamped, it makes the paper opaque from 0.1 inwards: at 0.05 the alpha is
                    // 0.5. The colour stays white so that the particle colours can tint it.
                    float e = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
                    return Color{1, 1, 1, std::clamp(e * 10.0f, 0.0f, 1.0f)};
                },
                false);
        });
    auto m = TransparentMaterial(Color::white());
    m->mainTexture = engine::TextureLibrary::GetDeferred(kConfettiTexture);  // painted when first drawn
    return m;
}

// The parent must not be null; the public functions check that first. Settings the caller does not
// assign keep the component's defaults.
ParticleSystem* AddBurst(engine::World& w, engine::GameObject* parent, const char* name, Vector3 local,
                         uint64_t seed) {
    engine::GameObject* obj = w.CreateGameObject(name, &parent->transform());
    obj->transform().SetLocalPosition(local);
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->seed = seed;
    return ps;
}

}  // namespace

void AddKickEffect(engine::World& w, engine::GameObject* fx) {
    if (!fx) return;
    // Bits of turf and dust thrown up and forward, and a quick bright flick.
    ParticleSystem* puff = AddBurst(w, fx, "KickPuff", {0, 0.05f, 0}, 101);
    puff->burstCount = 16;
    puff->startLifetime = 0.55f;
    puff->startSpeedMin = 1.5f;
    puff->startSpeedMax = 4.0f;
    puff->startSize = 0.32f;
    puff->endSize = 0.06f;
    puff->startColor = {0.72f, 0.86f, 0.55f, 0.95f};
    // The end alpha of 0 lets the puff fade out instead of vanishing at the end of its life.
    puff->endColor = {0.82f, 0.8f, 0.68f, 0};
    puff->gravity = {0, -7, 0};
    puff->drag = 2;
    puff->coneAngle = 55;
    puff->shapeRadius = 0.15f;
    ParticleSystem* flick = AddBurst(w, fx, "KickFlash", {0, 0.2f, 0}, 102);
    flick->burstCount = 8;
    flick->startLifetime = 0.22f;
    flick->startSpeedMin = 4;
    flick->startSpeedMax = 7;
    flick->startSize = 0.16f;
    flick->endSize = 0.0f;
    flick->startColor = {1, 1, 0.85f, 1};
    flick->endColor = {1, 0.8f, 0.3f, 0};
    flick->gravity = {};
    flick->drag = 4;
    flick->coneAngle = 80;
    flick->material = TransparentMaterial(Color::white(), true);
}

void AddBounceEffect(engine::World& w, engine::GameObject* fx) {
    if (!fx) return;
    ParticleSystem* puff = AddBurst(w, fx, "BouncePuff", {0, 0.02f, 0}, 201);
    puff->burstCount = 7;
    puff->startLifetime = 0.4f;
    puff->startSpeedMin = 0.8f;
    puff->startSpeedMax = 2.0f;
    puff->startSize = 0.26f;
    puff->endSize = 0.08f;
    puff->startColor = {0.88f, 0.9f, 0.8f, 0.7f};
    puff->endColor = {0.9f, 0.88f, 0.8f, 0};
    puff->gravity = {0, -3, 0};
    puff->drag = 3;
    puff->coneAngle = 75;
}

void AddGoalEffect(engine::World& w, engine::GameObject* fx) {
    if (!fx) return;
    static const Color kConfetti[] = {
        {0.95f, 0.25f, 0.3f, 1}, {1.0f, 0.82f, 0.2f, 1}, {0.25f, 0.6f, 1.0f, 1},
        {0.3f, 0.85f, 0.45f, 1}, {1, 1, 1, 1},           {0.75f, 0.4f, 0.95f, 1}};
    auto paper = ConfettiMaterial();
    // Each system takes the next seed so that equal settings do not give equal bursts: 2 sides x 2
    // volleys x 6 colours use 301 to 324, and the fireworks go on with 325 to 327.
    uint64_t seed = 301;
    // Two cannons by the posts (local x runs along the goal line), one volley
    // at once and one a moment later.
    for (float side : {-1.0f, 1.0f})
        for (int volley = 0; volley < 2; ++volley)
            for (const Color& c : kConfetti) {
                ParticleSystem* ps = AddBurst(w, fx, "Confetti", {side * 2.8f, 0, 0.3f}, seed++);
                // This counts one colour only: with six colours a cannon throws 84 pieces a
                // volley, so a colour added to the table also adds paper.
                ps->burstCount = 14;
                // Down before the effect is removed, 4 s after the goal.
                ps->startLifetime = volley == 0 ? 2.8f : 2.5f;
                // The second volley starts 0.7 s late and lives about 2.5 s, ending near 3.2 s,
                // which leaves room for this variation before the 4 s limit.
                ps->lifetimeVariation = 0.15f;
                ps->startSpeedMin = 9;
                ps->startSpeedMax = 16;
                ps->startSize = 0.2f;
                ps->endSize = 0.16f;
                ps->startColor = c;
                ps->endColor = WithAlpha(c, 0);
                ps->gravity = {0, -3.5f, 0};
                ps->drag = 1.0f;
                ps->coneAngle = 40;
                // All the confetti systems share this one material, so each colour has to come
                // from the particles.
                ps->material = paper;
                if (volley == 1) {
                    // Both lines belong together: without the first the volley would start at
                    // once, and without the second it would not start by itself.
                    ps->playOnAwake = false;
                    ps->gameObject().AddComponent<PlayAfter>()->delay = 0.7f;
                }
            }
    // Fireworks over the goal, one after another.
    struct Burst {
        Vector3 at;
        Color color;
        float delay;
    };
    // The delays are 0.6 s apart and each burst lives 1.4 s, so neighbours overlap and the last
    // one ends at about 2.8 s.
    const Burst bursts[] = {{{0, 8, 4}, {1.0f, 0.85f, 0.3f, 1}, 0.2f},
                            {{-4.5f, 9.5f, 6}, {0.4f, 0.9f, 1.0f, 1}, 0.8f},
                            {{4.5f, 9, 6}, {1.0f, 0.45f, 0.75f, 1}, 1.4f}};
    auto glow = TransparentMaterial(Color::white(), true);
    for (const Burst& b : bursts) {
        ParticleSystem* ps = AddBurst(w, fx, "Firework", b.at, seed++);
        ps->burstCount = 70;
        ps->startLifetime = 1.4f;
        ps->startSpeedMin = 5.5f;
        ps->startSpeedMax = 7;
        ps->startSize = 0.4f;
        ps->endSize = 0.05f;
        ps->startColor = b.color;
        // The sparks pale halfway to white while they fade: the gold {1, 0.85, 0.3} ends as {1,
        // 0.925, 0.65} with alpha 0.
        ps->endColor = WithAlpha(Mix(b.color, Color::white(), 0.5f), 0);
        ps->gravity = {0, -2.5f, 0};
        ps->drag = 1.6f;
        ps->coneAngle = 180;
        ps->material = glow;
        ps->playOnAwake = false;
        ps->gameObject().AddComponent<PlayAfter>()->delay = b.delay;
    }
}

void AddLandingMarkerLook(engine::World& w, engine::GameObject* landPoint) {
    if (!landPoint) return;
    engine::MeshData m = FlatArc({}, 0.55f, 0.1f, 0, 360, 32);
    // Each piece gets its colour before it joins the mesh, as the dot is fainter (0.6) than the
    // ring and ticks (0.85).
    m.SetColor({1, 1, 1, 0.85f});
    engine::MeshData dot = FlatDisc({}, 0.12f, 12);
    m.Append(dot.SetColor({1, 1, 1, 0.6f}));
    // Four ticks pointing in, like a target sight.
    for (int i = 0; i < 4; ++i) {
        // Angles of 0, 90, 180 and 270 degrees put the ticks on the local x and z axes, from 0.28
        // to 0.45 out, in the gap between dot and ring.
        float a = i * 90 * engine::kDeg2Rad;
        Vector3 dir{std::cos(a), 0, std::sin(a)};
        m.Append(FlatStrip(dir * 0.28f, dir * 0.45f, 0.07f).SetColor({1, 1, 1, 0.85f}));
    }
    // The yellow is set here because the vertex colours are white and differ only in alpha.
    auto mat = TransparentMaterial({1.0f, 0.93f, 0.35f, 1});
    mat->SetColor("_TintColor", Color::white());
    AddMeshObject(w, "LandingRing", &landPoint->transform(), std::move(m), {mat});
}

}  // namespace toop::art
