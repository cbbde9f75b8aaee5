/*
 * Turns a string into textured glyph quads inside a rectangle. Glyphs() decodes the text and swaps
 * in the digit style, LayOut() breaks it into lines at the fixed or best-fitting size, and
 * Populate() aligns those lines and emits a quad for each glyph that has a picture.
 * preferredWidth() measures the same swapped characters, but at fontSize and without wrapping,
 * whatever bestFit says.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/font/Font.h"
#include "engine/text/Digits.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UITextures.h"

namespace engine {

Font& Text::usedFont() const { return font ? *font : Font::Interface(); }

Text::Layout Text::LayOutAt(const std::u32string& s, float size, float width) const {
    const Font& f = usedFont();
    Layout l;
    l.size = size;
    l.lines = BreakLines(f, s, size, wrap ? width : 0);
    l.lineHeight = f.LineHeight(size) * lineSpacing;
    // Three lines take ascent + descent + two line heights, so lineSpacing does not affect a
    // single line. The empty check also keeps the unsigned size() - 1 from wrapping round.
    l.height = l.lines.empty() ? 0 : f.Ascent(size) + f.Descent(size) + l.lineHeight * (l.lines.size() - 1);
    return l;
}

std::u32string Text::Glyphs() const {
    std::u32string s = DecodeUtf8(text);
    // Done before the Persian digits, which would otherwise have replaced the zeros already.
    if (zeroAsRing)
        for (char32_t& c : s)
            if (c == U'0') c = kZeroRing;
    if (!persianDigits) return s;
    auto digit = [&](size_t i) { return i < s.size() && s[i] >= U'0' && s[i] <= U'9'; };
    // A point between two digits is the decimal separator: Persian writes ٫.
    for (size_t i = 1; i + 1 < s.size(); ++i)
        if (s[i] == U'.' && digit(i - 1) && digit(i + 1)) s[i] = kPersianDecimalSeparator;
    for (char32_t& c : s)
        if (c >= U'0' && c <= U'9') c = PersianDigit(c);
    return s;
}

Text::Layout Text::LayOut(const Rect& rect) const {
    const std::u32string s = Glyphs();
    if (!bestFit) return LayOutAt(s, fontSize, rect.width);
    auto fits = [&](const Layout& l) {
        if (l.height > rect.height + 1e-3f) return false;
        for (const auto& line : l.lines)
            if (line.width > rect.width + 1e-3f) return false;
        return true;
    };
    // The largest whole size that fits; the smallest one when none does.
    int lo = static_cast<int>(std::ceil(minSize)), hi = static_cast<int>(std::floor(maxSize));
    // Starting from the smallest size gives a result even if nothing fits or the range is empty.
    // The search then halves the range: with 10 to 40 it tries 25, and goes on to 33 if that fits
    // or 17 if not.
    Layout best = LayOutAt(s, static_cast<float>(std::max(lo, 1)), rect.width);
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        Layout l = LayOutAt(s, static_cast<float>(mid), rect.width);
        if (fits(l)) {
            best = std::move(l);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

float Text::preferredWidth() const {
    float w = 0;
    for (const auto& line : BreakLines(usedFont(), Glyphs(), fontSize, 0)) w = std::max(w, line.width);
    return w;
}

void Text::Populate(const Rect& rect, float pixelsPerUnit, std::vector<LocalQuad>& out) {
    if (text.empty()) return;
    Layout l = LayOut(rect);
    Font& f = usedFont();
    // The anchors count row by row, three to a row: value 5 gives column 2 and row 1, the middle
    // right.
    const int col = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
    float top = rect.y + rect.height;
    // With a rectangle 100 high at y = 0 and a layout 40 high, top is 70, leaving 30 free above
    // and below.
    if (row == 1) top = rect.y + (rect.height + l.height) * 0.5f;
    if (row == 2) top = rect.y + l.height;
    float baseline = top - f.Ascent(l.size);
    const float pixelsPerEm = l.size * pixelsPerUnit;
    for (const TextLine& line : l.lines) {
        float x = rect.x;
        if (col == 1) x = rect.x + (rect.width - line.width) * 0.5f;
        if (col == 2) x = rect.x + rect.width - line.width;
        for (const ShapedGlyph& glyph : f.Shape(line.text)) {
            const GlyphPicture* pic = f.Picture(glyph, pixelsPerEm);
            if (pic && pic->slot.valid()) {
                // A picture may have been made at another resolution than the one asked for, so
                // its own is used: at size 20, a picture of 40 pixels per em is scaled by 0.5.
                float k = l.size / pic->pixelsPerEm;
                Rect g{x + glyph.dx * l.size + pic->left * k,
                       baseline + glyph.dy * l.size + (pic->top - pic->height) * k, pic->width * k,
                       pic->height * k};
                out.push_back(MakeLocalQuad(g, pic->uv, color, FontPageTextureName(f, pic->slot.page)));
            }
            // The pen advances for glyphs without a picture too, so spaces keep their width.
            x += glyph.advance * l.size;
        }
        baseline -= l.lineHeight;
    }
    PublishFontTextures(f);
}

}  // namespace engine
