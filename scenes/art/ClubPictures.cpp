// Club badges and footballer portraits.
#include <cmath>

#include "engine/core/Random.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/IconShapes.h"
#include "scenes/art/ItemIcons.h"
#include "scenes/art/KitArt.h"

namespace toop::art {

using engine::Color;
using engine::UIPainter;
using engine::Vector2;
using namespace icon;

namespace {

// The order matters, because EmblemFor casts a remainder of 0 to 12 straight to this type. A new
// entry also needs the 13 there raised, or the fallback can't reach it.
enum class Emblem {
    Wings,
    Bolt,
    Tree,
    Horseshoe,
    Flower,
    Moon,
    Galaxy,
    Blossom,
    Mountains,
    Swirl,
    Pearl,
    Claws,
    Ball
};

// Looks the team name up by exact, case-sensitive match. Other teams get an emblem by their index:
// 0 gives Wings, 12 gives Ball and 13 starts again at Wings. Ball has no team in the table, so it
// comes from this fallback alone. The index must not be negative.
Emblem EmblemFor(const std::string& team, int index) {
    static const std::pair<const char*, Emblem> kTable[] = {
        {"simorgh", Emblem::Wings},     {"toofan", Emblem::Swirl},    {"sepidar", Emblem::Tree},
        {"shabdiz", Emblem::Horseshoe}, {"arghavan", Emblem::Flower}, {"aseman", Emblem::Moon},
        {"kahkeshan", Emblem::Galaxy},  {"golnar", Emblem::Blossom},  {"zagros", Emblem::Mountains},
        {"tondar", Emblem::Bolt},       {"morvarid", Emblem::Pearl},  {"palang", Emblem::Claws}};
    for (auto& [name, e] : kTable)
        if (team == name) return e;
    return static_cast<Emblem>(index % 13);
}

// A colour that stands out on `bg`: the other kit colour if it does, else white or black.
Color Contrast(Color bg, Color other) {
    // The test compares brightness, not hue, so a red and a green of similar luma count as too
    // close. With a background luma of 0.6, another colour at 0.2 is returned as it is, while one
    // at 0.5 is replaced by near-black because 0.6 is above 0.55.
    if (std::fabs(Luma(bg) - Luma(other)) > 0.25f) return other;
    return Luma(bg) > 0.55f ? Color{0.1f, 0.1f, 0.12f, 1} : Color::white();
}

// Draws the emblem around `c` with offsets and sizes that are fractions of `s`, so it scales with
// the badge. `ink` is the drawing colour; `bg` matters to the moon alone, which paints with it to
// cut its crescent. Later shapes cover earlier ones, so the order within a case is part of the
// picture.
void DrawEmblem(UIPainter& p, Emblem e, Vector2 c, float s, Color ink, Color bg) {
    switch (e) {
        case Emblem::Wings:
            // `side` mirrors the three feathers of a wing. Each step of `f` moves a feather down
            // and pulls its tip in, from 0.55 to 0.47 to 0.39 of the size.
            for (float side : {-1.0f, 1.0f})
                for (int f = 0; f < 3; ++f)
                    p.FillPolygon({{c.x + side * s * 0.08f, c.y + s * 0.05f - f * s * 0.12f},
                                   {c.x + side * s * (0.55f - f * 0.08f), c.y + s * (0.42f - f * 0.14f)},
                                   {c.x + side * s * (0.45f - f * 0.1f), c.y + s * (0.2f - f * 0.14f)}},
                                  ink);
            p.FillCircle({c.x, c.y + s * 0.22f}, s * 0.1f, ink);
            p.FillPolygon(
                {{c.x - s * 0.1f, c.y + s * 0.1f}, {c.x + s * 0.1f, c.y + s * 0.1f}, {c.x, c.y - s * 0.4f}},
                ink);
            break;
        case Emblem::Bolt:
            p.FillPolygon({{c.x + s * 0.1f, c.y + s * 0.45f},
                           {c.x - s * 0.25f, c.y - s * 0.02f},
                           {c.x - s * 0.02f, c.y - s * 0.02f},
                           {c.x - s * 0.12f, c.y - s * 0.45f},
                           {c.x + s * 0.25f, c.y + s * 0.08f},
                           {c.x + s * 0.02f, c.y + s * 0.08f}},
                          ink);
            break;
        case Emblem::Tree:
            p.FillRoundedRect({c.x - s * 0.05f, c.y - s * 0.42f, s * 0.1f, s * 0.3f}, s * 0.02f, ink);
            p.FillPolygon(RegularPolygon({c.x, c.y + s * 0.08f}, s * 0.3f, 8), ink);
            p.FillPolygon(
                {{c.x - s * 0.2f, c.y + s * 0.2f}, {c.x + s * 0.2f, c.y + s * 0.2f}, {c.x, c.y + s * 0.5f}},
                ink);
            break;
        case Emblem::Horseshoe:
            // The arc spans 240 degrees, which leaves a gap of 120 degrees centred on the bottom,
            // the open end of the shoe.
            p.Arc({c.x, c.y + s * 0.02f}, s * 0.3f, s * 0.14f, -30, 210, ink);
            break;
        case Emblem::Flower:
        case Emblem::Blossom:
            // Five petals at 72 degrees or six at 60 both close the circle, with the first petal
            // at the top. Changing a count needs its angle changed too.
            for (int i = 0; i < (e == Emblem::Flower ? 5 : 6); ++i) {
                float a = (90 + i * (e == Emblem::Flower ? 72 : 60)) * engine::kDeg2Rad;
                p.FillCircle({c.x + std::cos(a) * s * 0.22f, c.y + std::sin(a) * s * 0.22f}, s * 0.15f, ink);
            }
            p.FillCircle(c, s * 0.12f, Shade(ink, 0.75f));
            break;
        case Emblem::Moon:
            p.FillCircle(c, s * 0.34f, ink);
            // The second disc is painted in the badge's fill colour over the first, so what
            // remains looks like a crescent. It works just as long as `bg` equals the colour
            // beneath. The star follows, because this disc would hide it.
            p.FillCircle({c.x + s * 0.15f, c.y + s * 0.08f}, s * 0.28f, bg);
            p.FillPolygon(StarPoints({c.x + s * 0.22f, c.y + s * 0.05f}, s * 0.12f, s * 0.05f), ink);
            break;
        case Emblem::Galaxy:
            p.Ring(c, s * 0.3f, s * 0.05f, ink);
            p.FillPolygon(StarPoints(c, s * 0.22f, s * 0.09f), ink);
            for (int i = 0; i < 3; ++i) {
                // The three dots sit at 30, 150 and 270 degrees, outside the ring.
                float a = (30 + i * 120) * engine::kDeg2Rad;
                p.FillCircle({c.x + std::cos(a) * s * 0.42f, c.y + std::sin(a) * s * 0.42f}, s * 0.05f, ink);
            }
            break;
        case Emblem::Mountains:
            p.FillPolygon({{c.x - s * 0.45f, c.y - s * 0.3f},
                           {c.x - s * 0.1f, c.y + s * 0.35f},
                           {c.x + s * 0.2f, c.y - s * 0.3f}},
                          ink);
            // The lower peak overlaps the first one between x = -0.05 and 0.2 of the size; its
            // darker shade keeps the two apart.
            p.FillPolygon({{c.x - s * 0.05f, c.y - s * 0.3f},
                           {c.x + s * 0.22f, c.y + s * 0.15f},
                           {c.x + s * 0.45f, c.y - s * 0.3f}},
                          Shade(ink, 0.8f));
            break;
        case Emblem::Swirl:
            // Three arcs of 230 degrees with radii of 0.12, 0.24 and 0.36 of the size, each turned
            // 50 degrees further than the one inside it, which gives the spinning look.
            for (int i = 0; i < 3; ++i)
                p.Arc({c.x, c.y}, s * (0.12f + i * 0.12f), s * 0.07f, 20.0f + i * 50, 250.0f + i * 50, ink);
            break;
        case Emblem::Pearl:
            p.Arc({c.x, c.y - s * 0.05f}, s * 0.36f, s * 0.07f, 200, 340, ink);
            p.FillCircle({c.x, c.y + s * 0.05f}, s * 0.22f, ink);
            p.FillCircle({c.x - s * 0.07f, c.y + s * 0.12f}, s * 0.06f, {1, 1, 1, 0.7f});
            break;
        case Emblem::Claws:
            for (int i = -1; i <= 1; ++i)
                p.Line({c.x + i * s * 0.18f - s * 0.1f, c.y + s * 0.38f},
                       {c.x + i * s * 0.18f + s * 0.1f, c.y - s * 0.38f}, s * 0.09f, ink);
            break;
        case Emblem::Ball:
            p.Ring(c, s * 0.32f, s * 0.07f, ink);
            p.FillPolygon(RegularPolygon(c, s * 0.14f, 5), ink);
            break;
    }
}

// Seven corners, clockwise from the top left down to the point and back up. PaintClubLogo's size
// of 120 around (64, 64) spans x from 11.2 to 116.8 and y from 4 to 119.2.
std::vector<Vector2> ShieldOutline(Vector2 c, float s) {
    return {{c.x - s * 0.44f, c.y + s * 0.46f},
            {c.x + s * 0.44f, c.y + s * 0.46f},
            {c.x + s * 0.44f, c.y - s * 0.02f},
            {c.x + s * 0.3f, c.y - s * 0.3f},
            {c.x, c.y - s * 0.5f},
            {c.x - s * 0.3f, c.y - s * 0.3f},
            {c.x - s * 0.44f, c.y - s * 0.02f}};
}

// Scales the points towards `c` by the factor `f`, so the border it leaves is proportional and not
// of constant width: at 0.86 a corner 60 from the centre moves in by 8.4.
std::vector<Vector2> Inset(const std::vector<Vector2>& pts, Vector2 c, float f) {
    std::vector<Vector2> out;
    for (Vector2 q : pts) out.push_back(c + (q - c) * f);
    return out;
}

}  // namespace

// Paints the badge from the back to the front: rim, main colour, pattern band, emblem and gloss.
// The kit's index chooses the outline and, for a team without an entry in the table, the emblem as
// well, so reordering the kits can change their badges.
std::shared_ptr<engine::Texture> PaintClubLogo(const ScriptableObjects::Kit& kit, int kitIndex) {
    UIPainter p(kSize, kSize);
    const Color a = kit.m_KitMaterial.color, b = kit.m_KitMaterial.secondary;
    const Color rim = Contrast(a, b), ink = Contrast(a, b);
    const Vector2 c{64, 64};
    std::vector<Vector2> outline;
    // Shield, round or hexagonal badge in turn; the 48-sided polygon passes for a circle. Like the
    // emblem fallback, this needs an index that isn't negative.
    switch (kitIndex % 3) {
        case 0:
            outline = ShieldOutline(c, 120);
            break;
        case 1:
            outline = RegularPolygon(c, 60, 48);
            break;
        default:
            outline = RegularPolygon(c, 60, 6, 90);
            break;
    }
    p.FillPolygon(Inset(outline, {64, 58}, 1.0f), {0, 0, 0, 0.25f});
    p.FillPolygon(outline, rim);
    p.FillPolygon(Inset(outline, c, 0.86f), a);
    // The kit's pattern as a band across the badge's top.
    const std::string& pat = kit.m_KitMaterial.pattern;
    // These four patterns share the same simple band, since the real pattern would be too fine
    // here. Kits with another pattern get none.
    if (pat == "stripes" || pat == "halves" || pat == "hoops" || pat == "sash")
        p.FillRoundedRect({26, 86, 76, 8}, 3, Shade(b, 0.95f));
    DrawEmblem(p, EmblemFor(kit.m_TeamName, kitIndex), {64, 58}, 64, ink, a);
    p.Arc(c, 44, 4, 110, 160, {1, 1, 1, 0.35f});
    auto t = p.ToTexture();
    t->filter = engine::FilterMode::Trilinear;
    return t;
}

// Paints a head and shoulders whose small differences come from a generator seeded by the player's
// icon name, so repainting gives the same face. Skin and hair come from the player's own names and
// the shirt from `kit`; without a kit the shirt is grey with white trim.
std::shared_ptr<engine::Texture> PaintPortrait(const ScriptableObjects::Player& player,
                                               const ScriptableObjects::Kit* kit) {
    UIPainter p(kSize, kSize);
    uint64_t seed = 1469598103934665603ull;
    // Xor and multiply per byte spreads small differences between names over the whole seed, and
    // unsigned overflow simply wraps. The cast matters for bytes above 127, which would otherwise
    // be sign-extended where char is signed.
    for (char ch : player.m_Icon) seed = (seed ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    // The draws below are taken in sequence, so adding, removing or moving one changes the later
    // features of existing portraits. Spiky hair takes six extra draws before the eyes are placed.
    engine::Random random(seed);
    const Color shirt = kit ? kit->m_KitMaterial.color : Hex("#6B7A8F");
    const Color trim = kit ? kit->m_KitMaterial.secondary : Color::white();
    const Color skin = SkinTone(player.m_SkinTexture);
    const HairStyle& hair = HairStyleNamed(player.m_HairPrefab);
    const Color bg = Mix(shirt, Color{0.95f, 0.95f, 0.97f, 1}, 0.65f);
    p.FillCircle({64, 64}, 62, bg);

    // Shoulders in the club shirt.
    p.FillRoundedRect({14, -20, 100, 58}, 28, shirt);
    if (kit && kit->m_KitMaterial.pattern == "stripes")
        for (float x : {34.0f, 58.0f, 82.0f}) p.FillRoundedRect({x, 0, 10, 34}, 2, trim);
    // The neck covers the middle of this disc and the head later covers the top of the neck, so
    // what stays visible reads as a collar.
    p.FillCircle({64, 38}, 17, trim);                           // the collar
    p.FillRoundedRect({54, 28, 20, 24}, 8, Shade(skin, 0.9f));  // the neck
    // The head.
    const float faceW = random.Range(24.0f, 27.0f), faceH = random.Range(30.0f, 33.0f);
    const Vector2 h{64, 70};
    // The ears are centred on the face's edges and painted first, so the head hides their inner
    // halves.
    p.FillCircle({h.x - faceW, h.y}, 6, Shade(skin, 0.92f));
    p.FillCircle({h.x + faceW, h.y}, 6, Shade(skin, 0.92f));
    p.FillRoundedRect({h.x - faceW, h.y - faceH, 2 * faceW, 2 * faceH}, faceW * 0.95f, skin);
    // Hair on top, by cut.
    const Color hc = hair.color;
    const float top = h.y + faceH;
    switch (hair.cut) {
        case HairCut::Buzz:
            p.Arc({h.x, h.y + 4}, faceW - 1, 7, 12, 168, hc);
            break;
        case HairCut::Crop:
            p.FillRoundedRect({h.x - faceW - 1, top - 16, 2 * faceW + 2, 20}, 10, hc);
            break;
        case HairCut::Spikes:
            for (int i = 0; i < 6; ++i) {
                // Spreads the six spikes evenly, 4 inside either edge of the face: a half width of
                // 25 puts them from x = 43 to 85, 8.4 apart. The band painted after the loop hides
                // their bases.
                float x = h.x - faceW + 4 + i * (2 * faceW - 8) / 5;
                p.FillPolygon(
                    {{x - 7, top - 12}, {x + 7, top - 12}, {x + random.Range(-3.0f, 3.0f), top + 9}}, hc);
            }
            p.FillRoundedRect({h.x - faceW, top - 16, 2 * faceW, 12}, 6, hc);
            break;
        case HairCut::Curls:
            for (int i = 0; i < 7; ++i) {
                // Seven curls from 10 to 169.6 degrees, an arc over the crown that ends almost
                // level on both sides.
                float a = (10 + i * 26.6f) * engine::kDeg2Rad;
                p.FillCircle({h.x + std::cos(a) * faceW * 0.95f, h.y + 6 + std::sin(a) * faceH * 0.9f}, 11,
                             hc);
            }
            break;
        case HairCut::Long:
            // This block of hair covers most of the face, so the skin is painted again on top, 4
            // narrower on either side and 6 lower at the top. The hair left showing frames the
            // face. The eyes and mouth have to come after this.
            p.FillRoundedRect({h.x - faceW - 5, h.y - 14, 2 * faceW + 10, faceH + 30}, faceW, hc);
            p.FillRoundedRect({h.x - faceW + 4, h.y - faceH, 2 * faceW - 8, 2 * faceH - 6}, faceW * 0.8f,
                              skin);
            break;
        case HairCut::Quiff:
            p.FillRoundedRect({h.x - faceW - 1, top - 14, 2 * faceW + 2, 16}, 8, hc);
            p.FillRoundedRect({h.x - faceW + 6, top - 6, faceW * 1.6f, 14}, 7, Shade(hc, 1.15f));
            break;
    }
    // Eyes, brows, nose and a smile.
    const float eyeX = random.Range(9.0f, 11.0f), eyeY = h.y + 2;
    // `side` mirrors the eyes and brows, but the pupils' shift of 0.6 is the same for both, so
    // they look in one direction. Each brow makes its own draw for its outer end, which leaves the
    // pair slightly uneven.
    for (float side : {-1.0f, 1.0f}) {
        p.FillCircle({h.x + side * eyeX, eyeY}, 4.2f, Color::white());
        p.FillCircle({h.x + side * eyeX + 0.6f, eyeY - 0.4f}, 2.6f, Hex("#2B1D14"));
        p.Line({h.x + side * (eyeX - 5), eyeY + 8},
               {h.x + side * (eyeX + 5), eyeY + 9 + random.Range(-1.5f, 1.0f)}, 2.6f, Shade(hc, 0.9f));
    }
    p.Line({h.x, h.y - 1}, {h.x + 2, h.y - 9}, 3, Shade(skin, 0.8f));
    // The lower part of a circle, from 215 to 325 degrees, so the corners of the mouth turn up.
    p.Arc({h.x, h.y - 8}, random.Range(8.0f, 10.0f), 2.6f, 215, 325, Hex("#7A3B2E"));
    // The draw comes from the seeded generator, so a given player has the beard at each repaint or
    // at none.
    if (random.value() < 0.3f)
        p.Arc({h.x, h.y - 4}, faceW - 3, 5, 200, 340, WithAlpha(hc, 0.55f));  // a short beard
    auto t = p.ToTexture();
    t->filter = engine::FilterMode::Trilinear;
    return t;
}

}  // namespace toop::art
