/*
 * Paints small objects from flat shapes laid over one another, back to front: what is drawn later
 * covers what came before, so the order of calls inside a function matters. Measurements are
 * fractions of the radius or size passed in, taken from the centre c with y pointing up, so an
 * icon scales without losing its proportions. StarPoints and RegularPolygon supply outlines for
 * the polygon fills. Nothing is kept between calls except what is already on the painter.
 */
#include "scenes/art/IconShapes.h"

#include <cmath>

#include "scenes/art/ArtKit.h"

namespace toop::art::icon {

using engine::Rect;

// Returns points * 2 corners, alternating between the outer and inner radius. Five points give
// steps of 36 degrees, and the default turn of 90 puts the first tip at the top. Zero points give
// an empty outline.
std::vector<Vector2> StarPoints(Vector2 c, float outer, float inner, int points, float turnDeg) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = turnDeg * engine::kDeg2Rad + i * engine::kPi / points, r = i % 2 ? inner : outer;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return v;
}

// With 5 sides and the default turn the corners lie at 90, 162, 234, 306 and 18 degrees.
std::vector<Vector2> RegularPolygon(Vector2 c, float r, int sides, float turnDeg) {
    std::vector<Vector2> v;
    for (int i = 0; i < sides; ++i) {
        float a = turnDeg * engine::kDeg2Rad + i * 2 * engine::kPi / sides;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return v;
}

// The corner radius is half the height, which rounds the ends fully: rx = 50 gives a bar 100 wide
// and 12 high.
void Shadow(UIPainter& p, Vector2 c, float rx) {
    p.SoftRoundedRect({c.x - rx, c.y - rx * 0.12f, 2 * rx, rx * 0.24f}, rx * 0.12f, rx * 0.3f,
                      {0, 0, 0, 0.28f});
}

void Coin(UIPainter& p, Vector2 c, float r) {
    p.FillCircle({c.x, c.y - r * 0.1f}, r, Hex("#B8860B"));  // the rim seen from a little above
    p.FillCircle(c, r, Hex("#F5C542"));
    p.Ring(c, r * 0.74f, r * 0.1f, Hex("#D99A1E"));
    p.FillPolygon(StarPoints(c, r * 0.42f, r * 0.18f), Hex("#D99A1E"));
    // From 100 to 160 degrees is the upper left, where the other shapes have their highlights too.
    p.Arc(c, r * 0.86f, r * 0.1f, 100, 160, {1, 1, 1, 0.7f});
}

void Gem(UIPainter& p, Vector2 c, float r, Color tone) {
    // The top edge is at +0.45r, the widest line at +0.09r and the tip at -r, so the stone hangs
    // mostly below c.
    const float w = r, t = r * 0.45f;
    std::vector<Vector2> outline = {{c.x - w, c.y + t * 0.2f},
                                    {c.x - w * 0.55f, c.y + t},
                                    {c.x + w * 0.55f, c.y + t},
                                    {c.x + w, c.y + t * 0.2f},
                                    {c.x, c.y - r}};
    // The whole outline is filled first, and the facets then cover parts of it. The middle wedge
    // down to the tip is never painted over, so it keeps the plain tone between the lighter left
    // and the darker right.
    p.FillPolygon(outline, tone);
    p.FillPolygon({{c.x - w * 0.55f, c.y + t},
                   {c.x + w * 0.55f, c.y + t},
                   {c.x + w * 0.3f, c.y + t * 0.2f},
                   {c.x - w * 0.3f, c.y + t * 0.2f}},
                  Shade(tone, 1.35f));
    p.FillPolygon({{c.x - w, c.y + t * 0.2f}, {c.x - w * 0.3f, c.y + t * 0.2f}, {c.x, c.y - r}},
                  Shade(tone, 0.8f));
    p.FillPolygon({{c.x + w, c.y + t * 0.2f}, {c.x + w * 0.3f, c.y + t * 0.2f}, {c.x, c.y - r}},
                  Shade(tone, 0.65f));
    p.Line({c.x - w * 0.4f, c.y + t * 0.7f}, {c.x - w * 0.1f, c.y + t * 0.7f}, r * 0.08f, {1, 1, 1, 0.8f});
}

void Star(UIPainter& p, Vector2 c, float r, Color tone) {
    // The dark copy sits 0.05r lower and shows as a thin edge under the star.
    p.FillPolygon(StarPoints({c.x, c.y - r * 0.05f}, r, r * 0.45f), Shade(tone, 0.75f));
    p.FillPolygon(StarPoints(c, r, r * 0.45f), tone);
    p.FillPolygon(StarPoints({c.x - r * 0.08f, c.y + r * 0.1f}, r * 0.45f, r * 0.2f), Shade(tone, 1.25f));
}

void Ball(UIPainter& p, Vector2 c, float r, const BallStyle& s) {
    p.FillCircle(c, r, s.base);
    if (s.flames)
        for (int i = 0; i < 5; ++i) {
            // The flames stand at -0.56r to 0.56r in steps of 0.28r, so the root stays well above
            // zero. At the outermost x the rim is 0.83r below c, and the factor 0.9 lifts the base
            // to 0.75r, inside the ball.
            float x = c.x - r * 0.56f + i * r * 0.28f,
                  base = c.y - r * std::sqrt(1 - std::pow((x - c.x) / r, 2.0f)) * 0.9f;
            // Tips alternate between 0.1r and 0.25r above the centre and lean slightly to the
            // right. The patches drawn next cover part of them.
            p.FillPolygon({{x - r * 0.17f, base},
                           {x + r * 0.17f, base},
                           {x + r * 0.05f, c.y + r * (0.1f + 0.15f * (i % 2))}},
                          Hex("#FFB020"));
        }
    // A pentagon in the middle and five cut off at the rim.
    const float pr = r * s.patchSize * 0.9f;
    p.FillPolygon(RegularPolygon(c, pr, 5), s.patch);
    for (int i = 0; i < 5; ++i) {
        // The directions 126, 198, 270, 342 and 54 degrees point at the middles of the central
        // pentagon's edges.
        float a = (90 + 36 + 72 * i) * engine::kDeg2Rad;
        Vector2 pc{c.x + std::cos(a) * r * 0.98f, c.y + std::sin(a) * r * 0.98f};
        std::vector<Vector2> pts;
        // The extra 36 degrees turn one corner of the rim patch straight at the ball's centre,
        // where its seam arrives.
        for (const Vector2& q : RegularPolygon(pc, pr * 0.95f, 5, (90 + 36 + 72 * i) + 36)) {
            Vector2 d = q - c;
            float len = d.magnitude();
            // A corner outside the ball is pulled back along its own direction to the rim: with r
            // = 34, one at distance 40 ends at 34. The division is reached only when len exceeds
            // r, so len is not zero there.
            pts.push_back(len > r ? c + d * (r / len) : q);
        }
        p.FillPolygon(pts, s.patch);
        // The seam starts at 0.8pr, just inside the pentagon's edge at 0.81pr, and ends 0.05pr
        // inside the rim patch's corner, so both ends join without a gap.
        p.Line(c + Vector2{std::cos(a), std::sin(a)} * (pr * 0.8f),
               c + Vector2{std::cos(a), std::sin(a)} * (r * 0.98f - pr * 0.9f), r * 0.04f, s.seam);
    }
    // The outline comes after the patches so that it covers their cut edges.
    p.Ring(c, r - r * 0.03f, r * 0.06f, Shade(s.base, 0.7f));
    p.FillCircle({c.x - r * 0.35f, c.y + r * 0.4f}, r * 0.18f, {1, 1, 1, 0.45f});
}

// The trophy fills s in height, from the plinth at -0.5s to the top of the rim at +0.5s.
void Trophy(UIPainter& p, Vector2 c, float s, Color tone) {
    const Color dark = Shade(tone, 0.75f);
    p.FillRoundedRect({c.x - s * 0.32f, c.y - s * 0.5f, s * 0.64f, s * 0.16f}, s * 0.04f, Hex("#6B4A2B"));
    p.FillRoundedRect({c.x - s * 0.08f, c.y - s * 0.36f, s * 0.16f, s * 0.26f}, s * 0.03f, dark);
    // Both handles are full rings drawn before the cup, which hides their inner parts and leaves
    // them looking attached to its sides.
    p.Ring({c.x - s * 0.33f, c.y + s * 0.2f}, s * 0.14f, s * 0.06f, dark);
    p.Ring({c.x + s * 0.33f, c.y + s * 0.2f}, s * 0.14f, s * 0.06f, dark);
    p.FillPolygon({{c.x - s * 0.36f, c.y + s * 0.46f},
                   {c.x + s * 0.36f, c.y + s * 0.46f},
                   {c.x + s * 0.22f, c.y - s * 0.04f},
                   {c.x, c.y - s * 0.14f},
                   {c.x - s * 0.22f, c.y - s * 0.04f}},
                  tone);
    p.FillRoundedRect({c.x - s * 0.38f, c.y + s * 0.42f, s * 0.76f, s * 0.08f}, s * 0.03f,
                      Shade(tone, 1.15f));
    p.Line({c.x - s * 0.2f, c.y + s * 0.36f}, {c.x - s * 0.12f, c.y + s * 0.02f}, s * 0.05f,
           {1, 1, 1, 0.55f});
}

void Chest(UIPainter& p, Vector2 c, float s) {
    const Color wood = Hex("#A0522D"), band = Hex("#F5C542");
    p.FillRoundedRect({c.x - s * 0.45f, c.y - s * 0.35f, s * 0.9f, s * 0.45f}, s * 0.05f, wood);
    // The lid starts at 0.06s while the body reaches 0.1s, and the band drawn next covers this
    // overlap.
    p.FillRoundedRect({c.x - s * 0.45f, c.y + s * 0.06f, s * 0.9f, s * 0.32f}, s * 0.16f, Shade(wood, 1.15f));
    p.FillRoundedRect({c.x - s * 0.47f, c.y + s * 0.02f, s * 0.94f, s * 0.08f}, s * 0.02f, band);
    // The straps run from -0.35s to 0.38s, over both body and lid, so they must follow them.
    for (float x : {-0.3f, 0.3f})
        p.FillRoundedRect({c.x + s * x - s * 0.05f, c.y - s * 0.35f, s * 0.1f, s * 0.73f}, s * 0.02f, band);
    p.FillRoundedRect({c.x - s * 0.08f, c.y - s * 0.08f, s * 0.16f, s * 0.18f}, s * 0.03f, Hex("#FFE9A0"));
    p.FillCircle({c.x, c.y - s * 0.01f}, s * 0.03f, Hex("#6B4A2B"));
}

void Gift(UIPainter& p, Vector2 c, float s, Color box, Color ribbon) {
    p.FillRoundedRect({c.x - s * 0.4f, c.y - s * 0.42f, s * 0.8f, s * 0.6f}, s * 0.04f, box);
    p.FillRoundedRect({c.x - s * 0.46f, c.y + s * 0.12f, s * 0.92f, s * 0.2f}, s * 0.04f, Shade(box, 1.12f));
    // The ribbon's height of 0.74s runs from the bottom of the box to the top of the lid at 0.32s.
    p.FillRoundedRect({c.x - s * 0.07f, c.y - s * 0.42f, s * 0.14f, s * 0.74f}, 0, ribbon);
    p.Ring({c.x - s * 0.14f, c.y + s * 0.42f}, s * 0.11f, s * 0.06f, ribbon);
    p.Ring({c.x + s * 0.14f, c.y + s * 0.42f}, s * 0.11f, s * 0.06f, ribbon);
}

void Padlock(UIPainter& p, Vector2 c, float s) {
    p.Arc({c.x, c.y + s * 0.08f}, s * 0.22f, s * 0.09f, 0, 180, Hex("#9AA3AD"));
    p.FillRoundedRect({c.x - s * 0.22f, c.y - s * 0.08f, s * 0.09f, s * 0.18f}, 0, Hex("#9AA3AD"));
    p.FillRoundedRect({c.x + s * 0.13f, c.y - s * 0.08f, s * 0.09f, s * 0.18f}, 0, Hex("#9AA3AD"));
    // Painted after the shackle, the body hides the lower ends of its legs, which reach down to
    // -0.08s while the body's top is at 0.06s.
    p.FillRoundedRect({c.x - s * 0.34f, c.y - s * 0.44f, s * 0.68f, s * 0.5f}, s * 0.08f, Hex("#F5C542"));
    p.FillCircle({c.x, c.y - s * 0.16f}, s * 0.07f, Hex("#6B4A2B"));
    p.FillRoundedRect({c.x - s * 0.025f, c.y - s * 0.32f, s * 0.05f, s * 0.14f}, s * 0.02f, Hex("#6B4A2B"));
}

void Wheel(UIPainter& p, Vector2 c, float r) {
    static const char* kSlices[] = {"#E63946", "#F5C542", "#2A9D8F", "#457B9D", "#F28C28", "#9B5DE5"};
    for (int i = 0; i < 6; ++i) {
        std::vector<Vector2> slice = {c};
        // Nine points 7.5 degrees apart round off the slice. The last one, at i * 60 + 60, is the
        // first of the next slice, so no gap opens between them.
        for (int k = 0; k <= 8; ++k) {
            float a = (i * 60 + k * 7.5f) * engine::kDeg2Rad;
            slice.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        p.FillPolygon(slice, Hex(kSlices[i]));
    }
    p.Ring(c, r, r * 0.1f, Hex("#FFFFFF"));
    p.FillCircle(c, r * 0.16f, Hex("#FFFFFF"));
    // The pointer starts at 1.08r, above the wheel, so the icon needs some room beyond r at the
    // top.
    p.FillPolygon(
        {{c.x - r * 0.14f, c.y + r * 1.08f}, {c.x + r * 0.14f, c.y + r * 1.08f}, {c.x, c.y + r * 0.78f}},
        Hex("#1B1B1E"));
}

void PlayButton(UIPainter& p, Vector2 c, float r, Color tone) {
    p.FillCircle(c, r, tone);
    // The triangle reaches further right than left, yet its centre of mass is just 0.05r left of
    // c, so it looks centred in the disc.
    p.FillPolygon(
        {{c.x - r * 0.3f, c.y - r * 0.42f}, {c.x - r * 0.3f, c.y + r * 0.42f}, {c.x + r * 0.45f, c.y}},
        {1, 1, 1, 1});
}

void Shirt(UIPainter& p, Vector2 c, float s, Color body, Color trim) {
    // The outline runs from the left shoulder round the sleeve and hem to the right shoulder, and
    // closes through the neck's notch at 0.3s.
    std::vector<Vector2> shape = {{c.x - s * 0.22f, c.y + s * 0.45f},
                                  {c.x - s * 0.5f, c.y + s * 0.3f},
                                  {c.x - s * 0.4f, c.y + s * 0.05f},
                                  {c.x - s * 0.3f, c.y + s * 0.12f},
                                  {c.x - s * 0.3f, c.y - s * 0.45f},
                                  {c.x + s * 0.3f, c.y - s * 0.45f},
                                  {c.x + s * 0.3f, c.y + s * 0.12f},
                                  {c.x + s * 0.4f, c.y + s * 0.05f},
                                  {c.x + s * 0.5f, c.y + s * 0.3f},
                                  {c.x + s * 0.22f, c.y + s * 0.45f},
                                  {c.x, c.y + s * 0.3f}};
    p.FillPolygon(shape, body);
    // This is the lower part of a circle centred above the neck, so the trim sags to 0.27s and
    // follows the notch.
    p.Arc({c.x, c.y + s * 0.47f}, s * 0.2f, s * 0.07f, 200, 340, trim);
}

void Medal(UIPainter& p, Vector2 c, float r, Color tone) {
    // The ribbon ends go first because the discs must cover their tops. Their tips at -1.05r reach
    // just past the plate.
    p.FillPolygon({{c.x - r * 0.5f, c.y - r * 0.6f},
                   {c.x - r * 0.1f, c.y - r * 0.6f},
                   {c.x - r * 0.3f, c.y - r * 1.05f}},
                  Hex("#E63946"));
    p.FillPolygon({{c.x + r * 0.1f, c.y - r * 0.6f},
                   {c.x + r * 0.5f, c.y - r * 0.6f},
                   {c.x + r * 0.3f, c.y - r * 1.05f}},
                  Hex("#1D4ED8"));
    p.FillCircle({c.x, c.y - r * 0.04f}, r, Shade(tone, 0.7f));
    p.FillCircle(c, r, tone);
    p.Ring(c, r * 0.84f, r * 0.06f, Shade(tone, 1.2f));
}

}  // namespace toop::art::icon
