// The splash pictures, 960 x 540 (stretched over the screen): the studio's
// mark, a gold badge holding a ball with speed lines on a deep blue ground;
// and the title, the game's name in block letters over a floodlit pitch seen
// from above, one of its O's a ball.
#include "scenes/art/SplashArt.h"

#include <cmath>

#include "engine/font/Font.h"
#include "engine/font/TextLayout.h"
#include "engine/render/TextureLibrary.h"
#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UIPainter.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/IconShapes.h"

namespace toop::art {

namespace {

using engine::Rect;
using engine::UIPainter;
using engine::Vector2;

constexpr int kW = kSplashWidth, kH = kSplashHeight;
constexpr Vector2 kCentre{kW / 2.0f, kH / 2.0f};

// A ground darker towards the corners: rings of falling alpha.
void Vignette(UIPainter& p, Color edge) {
    for (int i = 0; i < 10; ++i) {
        const float inset = 22.0f * static_cast<float>(i);
        p.SoftRoundedRect({-60 + inset, -60 + inset, kW + 120 - 2 * inset, kH + 120 - 2 * inset}, 200, 70,
                          WithAlpha(edge, 0.05f));
    }
}

std::shared_ptr<engine::Texture> PaintStudio() {
    UIPainter p(kW, kH);
    p.FillRoundedRect({0, 0, kW, kH}, 0, Hex("#0E1630"));
    p.SoftRoundedRect({kCentre.x - 260, kCentre.y - 190, 520, 420}, 210, 160,
                      WithAlpha(Hex("#2C4A8C"), 0.55f));
    const Color gold = Hex("#F2B632"), deep = Hex("#B9740E");
    const Vector2 c{kCentre.x, kCentre.y + 30};
    // The badge: a rounded hexagon with a darker rim and a shine.
    p.FillPolygon(icon::RegularPolygon({c.x + 6, c.y - 10}, 150, 6, 90), {0, 0, 0, 0.35f});
    p.FillPolygon(icon::RegularPolygon(c, 150, 6, 90), deep);
    p.FillPolygon(icon::RegularPolygon(c, 134, 6, 90), gold);
    p.FillPolygon(icon::RegularPolygon(c, 112, 6, 90), Hex("#15214A"));
    p.Arc(c, 122, 6, 100, 170, {1, 1, 1, 0.4f});
    // A ball on its way, three speed lines behind it.
    for (int i = 0; i < 3; ++i) {
        const float y = c.y + 28 - 28.0f * static_cast<float>(i);
        const float len = 70 - 14.0f * static_cast<float>(i);
        p.Line({c.x - 92, y}, {c.x - 92 + len, y}, 9, WithAlpha(gold, 0.9f - 0.2f * static_cast<float>(i)));
    }
    icon::Ball(p, {c.x + 22, c.y}, 56, BallStyleAt(0));
    // A bar under the mark, where a studio's name would sit on a sign.
    p.FillRoundedRect({kCentre.x - 150, 96, 300, 14}, 7, gold);
    p.FillRoundedRect({kCentre.x - 90, 66, 180, 10}, 5, WithAlpha(gold, 0.5f));
    Vignette(p, {0, 0, 0, 1});
    auto t = p.ToTexture();
    t->filter = engine::FilterMode::Trilinear;
    return t;
}

// A line of display-form text centred on `centre` (baseline at its y), from
// the interface font's glyph pictures at `size` pixels per em (one of the
// atlas sizes, so they copy one to one). Without a font it draws nothing.
void PaintText(UIPainter& p, const std::string& logical, Vector2 centre, float size, Color ink) {
    engine::Font& font = engine::Font::Interface();
    if (!font.hasFaces()) return;
    const std::u32string text = engine::DecodeUtf8(engine::ToDisplayForm(logical));
    float pen = centre.x - engine::MeasureLine(font, text, size) / 2;
    for (const engine::ShapedGlyph& glyph : font.Shape(text)) {
        const engine::GlyphPicture* g = font.Picture(glyph, size);
        if (g && g->slot.valid()) {
            const engine::AtlasPage& page = font.atlas().pages()[g->slot.page];
            const int x0 = static_cast<int>(std::lround(pen + glyph.dx * size + g->left));
            const int y0 = static_cast<int>(std::lround(centre.y + glyph.dy * size + g->top - g->height));
            for (int y = 0; y < g->slot.height; ++y)
                for (int x = 0; x < g->slot.width; ++x) {
                    const uint8_t a = page.rgba[((g->slot.y + y) * page.width + g->slot.x + x) * 4 + 3];
                    if (a) p.Plot(x0 + x, y0 + y, ink, a / 255.0f);
                }
        }
        pen += glyph.advance * size;
    }
}

// Block letters on a baseline, each `h` tall, in `ink`: T, O (a ball), O, P.
void TitleLetters(UIPainter& p, Vector2 at, float h, Color ink, bool ballO) {
    const float s = h * 0.2f;  // stroke
    const float w = h * 0.72f, gap = h * 0.16f;
    float x = at.x;
    // T
    p.FillRoundedRect({x, at.y + h - s, w, s}, s * 0.3f, ink);
    p.FillRoundedRect({x + (w - s) / 2, at.y, s, h}, s * 0.3f, ink);
    x += w + gap;
    // O, O
    for (int i = 0; i < 2; ++i) {
        const Vector2 c{x + h / 2, at.y + h / 2};
        if (i == 0 && ballO)
            icon::Ball(p, c, h / 2, BallStyleAt(0));
        else
            p.Ring(c, h / 2 - s / 2, s, ink);
        x += h + gap;
    }
    // P: a stem and a bowl on its upper half.
    p.FillRoundedRect({x, at.y, s, h}, s * 0.3f, ink);
    const float bowl = h * 0.56f;
    const Vector2 bc{x + s + bowl * 0.3f, at.y + h - bowl / 2};
    p.FillRoundedRect({x, at.y + h - s, s + bowl * 0.3f, s}, s * 0.3f, ink);
    p.FillRoundedRect({x, at.y + h - bowl, s + bowl * 0.3f, s}, s * 0.3f, ink);
    p.Arc(bc, bowl / 2 - s / 2, s, -90, 90, ink);
}

std::shared_ptr<engine::Texture> PaintTitle() {
    UIPainter p(kW, kH);
    // The pitch in mown bands, under floodlight.
    const Color grassA = Hex("#2E8B45"), grassB = Hex("#287C3D");
    for (int i = 0; i < 12; ++i)
        p.FillRoundedRect({80.0f * static_cast<float>(i), 0, 80, kH}, 0, i % 2 ? grassA : grassB);
    const Color line = {1, 1, 1, 0.55f};
    p.Line({kCentre.x, 0}, {kCentre.x, kH}, 5, line);
    p.Ring(kCentre, 120, 5, line);
    p.FillCircle(kCentre, 9, line);
    p.Line({40, 30}, {kW - 40, 30}, 5, line);
    p.Line({40, kH - 30}, {kW - 40, kH - 30}, 5, line);
    p.Line({40, 30}, {40, kH - 30}, 5, line);
    p.Line({kW - 40, 30}, {kW - 40, kH - 30}, 5, line);
    p.SoftRoundedRect({kCentre.x - 340, kCentre.y - 150, 680, 300}, 150, 120, {1, 1, 0.85f, 0.22f});
    Vignette(p, Hex("#06220F"));
    // The name: a dark plate, the letters' shadow, the gold letters.
    const float h = 130, width = h * (0.72f + 0.16f) + 2 * (h + h * 0.16f) + h * 0.2f + h * 0.56f * 0.8f;
    const Vector2 at{kCentre.x - width / 2, kCentre.y - h / 2 + 60};
    p.FillRoundedRect({at.x - 50, at.y - 50, width + 100, h + 100}, 40, {0.04f, 0.08f, 0.16f, 0.7f});
    TitleLetters(p, {at.x + 8, at.y - 8}, h, {0, 0, 0, 0.45f}, false);
    TitleLetters(p, at, h, Hex("#FFD24A"), true);
    // A ribbon under the plate with the name as the players read it.
    const Rect ribbon{kCentre.x - 170, at.y - 168, 340, 124};
    p.SoftRoundedRect({ribbon.x + 6, ribbon.y - 8, ribbon.width, ribbon.height}, 30, 14, {0, 0, 0, 0.35f});
    p.FillRoundedRect(ribbon, 30, Hex("#E8533A"));
    p.FillRoundedRect({ribbon.x + 10, ribbon.y + ribbon.height - 22, ribbon.width - 20, 12}, 6,
                      {1, 1, 1, 0.22f});
    PaintText(p, "توپ", {kCentre.x + 3, ribbon.y + 47}, 96, {0, 0, 0, 0.3f});
    PaintText(p, "توپ", {kCentre.x, ribbon.y + 50}, 96, Color::white());
    auto t = p.ToTexture();
    t->filter = engine::FilterMode::Trilinear;
    return t;
}

}  // namespace

void RegisterSplashArt() {
    engine::TextureLibrary::Register(kSplashStudioTexture, PaintStudio);
    engine::TextureLibrary::Register(kSplashTitleTexture, PaintTitle);
}

}  // namespace toop::art
