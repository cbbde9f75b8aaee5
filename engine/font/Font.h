#pragma once
// A stack of font faces read with FreeType: each character is drawn by the
// first face that has it (a combining mark by the face of its letter). A line
// is shaped with HarfBuzz, run by run of one face, so that marks sit on their
// letter and pairs are kerned. Layout uses the shaped, unhinted advances
// scaled to the requested size, so a text breaks into the same lines at every
// screen size; pictures are rasterised on first use into a glyph atlas at one
// of a few pixel sizes and scaled from there.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/font/FontDiscovery.h"
#include "engine/font/GlyphAtlas.h"

namespace engine {

// A glyph's picture at one atlas size. Measures are in atlas pixels with y up
// from the baseline; `pixelsPerEm` converts them to any text size.
struct GlyphPicture {
    AtlasSlot slot;  // invalid for a glyph with nothing to draw (a space)
    Rect uv;
    float left = 0;  // from the pen position to the picture's left edge
    float top = 0;   // from the baseline up to the picture's top edge
    float width = 0, height = 0;
    float pixelsPerEm = 1;
};

// One glyph of a shaped line, in ems: the pen moves by `advance` after it,
// and its picture is drawn `dx`, `dy` from the pen.
struct ShapedGlyph {
    int face = -1;  // -1: no face has the character (nothing is drawn)
    uint32_t glyph = 0;
    float advance = 0, dx = 0, dy = 0;
};

class Font {
public:
    // The interface font of this process, found through fontconfig on first
    // use and kept (like textures, fonts outlive scenes). It may have no face
    // at all on a machine without fonts: text still lays out, at estimated
    // advances, and draws nothing.
    static Font& Interface();

    explicit Font(const std::vector<FontChoice>& faces);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool hasFaces() const { return !faces_.empty(); }
    // Tells fonts apart (for the names of their atlas textures).
    int serial() const { return serial_; }
    // The faces that opened, in fallback order.
    std::vector<FontChoice> faces() const;

    // Whether these faces can draw the interface: the joined forms of Persian
    // letters, Persian and Latin digits. False with `missing` listing the
    // code points (U+XXXX) no face has.
    bool CoversInterfaceText(std::string& missing) const;

    // Index of the face that draws `c`, or -1.
    int FaceFor(char32_t c) const;
    bool Covers(char32_t c) const { return FaceFor(c) >= 0; }

    // Sizes are in any unit per em (canvas units for interface text).
    float Advance(char32_t c, float size) const;
    float Ascent(float size) const { return ascentEm_ * size; }
    float Descent(float size) const { return descentEm_ * size; }  // below the baseline, positive
    float LineHeight(float size) const { return lineEm_ * size; }

    // A line of display-form text (already in visual order, left to right)
    // shaped into glyphs, left to right. Remembered for the lines in use; the
    // reference holds until the next call (which may empty the cache).
    const std::vector<ShapedGlyph>& Shape(const std::u32string& line) const;
    float ShapedWidth(const std::u32string& line, float size) const;
    // The picture of a shaped glyph, as `Picture` below.
    const GlyphPicture* Picture(const ShapedGlyph& g, float pixelsPerEm);

    // The picture of `c` from the smallest atlas size of at least
    // `pixelsPerEm` (or the largest); nullptr when no face has the character.
    const GlyphPicture* Picture(char32_t c, float pixelsPerEm);
    const GlyphAtlas& atlas() const { return atlas_; }
    // Room on the atlas pages for a picture that is not a glyph (RGBA rows
    // from the bottom up): an interface picture placed here is drawn from the
    // same texture as the text beside it. Invalid when it does not fit a page.
    AtlasSlot AddPicture(int width, int height, const uint8_t* rgba);
    static const std::vector<int>& AtlasSizes();

private:
    struct Face;
    int serial_;
    std::vector<std::unique_ptr<Face>> faces_;
    void* library_ = nullptr;  // FT_Library
    float ascentEm_ = 0.9f, descentEm_ = 0.3f, lineEm_ = 1.25f;
    mutable std::map<char32_t, float> advanceEm_;
    mutable std::map<char32_t, int> faceOf_;
    std::map<std::pair<char32_t, int>, GlyphPicture> pictures_;
    std::map<std::tuple<int, uint32_t, int>, GlyphPicture> glyphPictures_;
    mutable std::map<std::u32string, std::vector<ShapedGlyph>> shaped_;
    // 512 pixels a side: a menu screen and a match draw their text and small
    // pictures from less than half of one page (4 MB less a page than 1024,
    // counting the copies the texture and the driver keep).
    GlyphAtlas atlas_{512};
};

}  // namespace engine
