/*
 * Opens a fallback list of font files, answers per-character questions from the first face that
 * has the character, shapes lines into glyphs and renders glyph pictures into an atlas. Text
 * passes through Shape, which cuts a line into runs of one face and gives positions in ems;
 * Picture then turns each shaped glyph into a bitmap at a bucketed pixel size. Lookups are
 * remembered in maps that const methods also fill, so even const calls change state. Measurements
 * are kept per em and multiplied by the size asked for, so they don't depend on the pixel size
 * last set on a face.
 */
#include "engine/font/Font.h"

#include <ft2build.h>
#include <hb-ft.h>
#include <hb.h>

#include <cstdio>
#include FT_FREETYPE_H

#include <algorithm>

namespace engine {

struct Font::Face {
    FontChoice choice;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;  // at the face's own units (scale = units per em)
    ~Face() {
        // The shaper goes first because it holds its own reference to the FreeType face;
        // FT_Done_Face then drops the last one.
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
    }
};

namespace {
// Advances used when no face is installed: text still takes room.
constexpr float kFallbackAdvanceEm = 0.55f;
constexpr float kFallbackSpaceEm = 0.3f;

// Only picks the fallback advance. U+200C counts as a space here, but Advance sets it to zero
// right after.
bool IsSpace(char32_t c) { return c == U' ' || c == 0x00A0 || c == 0x200C; }

// Marks and joiners are shaped with the letter before them, in its face.
bool JoinsPrevious(char32_t c) {
    // The two joiners are format characters, not marks, so the category test below would miss
    // them.
    if (c == 0x200C || c == 0x200D) return true;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

// Lines of texts that change (clocks, countdowns) come and go; the cache is
// emptied when it grows past this.
constexpr size_t kShapedLinesKept = 4096;

// The face's glyph `index` rendered at `bucket` pixels per em into the atlas.
GlyphPicture Rasterise(FT_Face face, FT_UInt index, int bucket, GlyphAtlas& atlas) {
    // If loading fails, the picture keeps an invalid slot and zero size, and the callers still
    // cache it, so the glyph isn't tried again.
    GlyphPicture pic;
    pic.pixelsPerEm = static_cast<float>(bucket);
    if (FT_Set_Pixel_Sizes(face, 0, bucket) == 0 &&
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        pic.left = static_cast<float>(g->bitmap_left);
        pic.top = static_cast<float>(g->bitmap_top);
        pic.width = static_cast<float>(bm.width);
        pic.height = static_cast<float>(bm.rows);
        // A space has an empty bitmap and takes no atlas room, though its measures are still
        // filled in.
        if (bm.width > 0 && bm.rows > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            pic.slot = atlas.Allocate(static_cast<int>(bm.width), static_cast<int>(bm.rows));
            atlas.Write(pic.slot, bm.buffer, bm.pitch);
            pic.uv = atlas.UvOf(pic.slot);
        }
    }
    return pic;
}

// Relies on the sizes being in ascending order: 20 gives 24, 24 gives 24, and 200 falls back to
// 128, to be scaled up when drawn.
int AtlasBucket(float pixelsPerEm) {
    const auto& sizes = Font::AtlasSizes();
    for (int s : sizes)
        if (s >= pixelsPerEm) return s;
    return sizes.back();
}
}  // namespace

Font& Font::Interface() {
    static Font font(DiscoverInterfaceFonts());
    return font;
}

bool Font::CoversInterfaceText(std::string& missing) const {
    // Alef, beh, meem, lam-alef, farsi yeh and keheh in joined forms, the
    // Persian digits and the Latin ones (scores and the clock).
    static const char32_t kNeeded[] = {0xFE8D, 0xFE91, 0xFEE3, 0xFEFB, 0xFBFE, 0xFB90,
                                       0x06F0, 0x06F5, 0x06F9, U'0',   U'9',   U'+'};
    missing.clear();
    for (char32_t c : kNeeded)
        if (!Covers(c)) {
            char hex[16];
            // Pads to at least four digits, so 0x6F0 is listed as U+06F0.
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
            if (!missing.empty()) missing += ' ';
            missing += hex;
        }
    return missing.empty();
}

const std::vector<int>& Font::AtlasSizes() {
    static const std::vector<int> sizes = {12, 16, 24, 32, 48, 64, 96, 128};
    return sizes;
}

Font::Font(const std::vector<FontChoice>& choices) {
    static int nextSerial = 0;  // only ever counts up: names of atlas textures stay unique
    serial_ = nextSerial++;
    FT_Library lib = nullptr;
    // Without the library there are no faces, and the default line metrics from the header stay in
    // use.
    if (FT_Init_FreeType(&lib) != 0) return;
    library_ = lib;
    for (const FontChoice& c : choices) {
        auto f = std::make_unique<Face>();
        f->choice = c;
        // Faces with no units per em are passed over too, since metrics and advances divide by
        // that number. Face indices count only the faces kept, not the positions in `choices`.
        if (FT_New_Face(lib, c.file.c_str(), c.faceIndex, &f->face) != 0 || !f->face->units_per_EM) {
            f->face = nullptr;
            continue;
        }
        hb_face_t* shapingFace = hb_ft_face_create_referenced(f->face);
        f->shaper = hb_font_create(shapingFace);
        // The shaper keeps its own reference to the shaping face, so the local one is released
        // here.
        hb_face_destroy(shapingFace);
        faces_.push_back(std::move(f));
    }
    if (!faces_.empty()) {
        // Line metrics of the leading face, which draws most of the text.
        FT_Face lead = faces_.front()->face;
        float em = static_cast<float>(lead->units_per_EM);
        ascentEm_ = static_cast<float>(lead->ascender) / em;
        // FreeType gives the descender as negative below the baseline, hence the sign change. With
        // 2000 units per em, ascender 1900, descender -500 and height 2300, ascent is 0.95,
        // descent 0.25, and the line takes 1.2 rather than 1.15.
        descentEm_ = -static_cast<float>(lead->descender) / em;
        lineEm_ = std::max(static_cast<float>(lead->height) / em, ascentEm_ + descentEm_);
    }
}

Font::~Font() {
    // Faces must close before the library, which would otherwise free them first and leave ~Face
    // with dangling handles.
    faces_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

std::vector<FontChoice> Font::faces() const {
    std::vector<FontChoice> out;
    for (const auto& f : faces_) out.push_back(f->choice);
    return out;
}

int Font::FaceFor(char32_t c) const {
    auto it = faceOf_.find(c);
    if (it != faceOf_.end()) return it->second;
    int found = -1;
    for (size_t i = 0; i < faces_.size() && found < 0; ++i)
        if (FT_Get_Char_Index(faces_[i]->face, c) != 0) found = static_cast<int>(i);
    // A miss is stored as -1, so an uncovered character searches the faces only once.
    faceOf_[c] = found;
    return found;
}

float Font::Advance(char32_t c, float size) const {
    auto it = advanceEm_.find(c);
    if (it != advanceEm_.end()) return it->second * size;
    float em = IsSpace(c) ? kFallbackSpaceEm : kFallbackAdvanceEm;
    if (c == 0x200C || c == 0x200D || c == 0xFEFF) em = 0;  // joiners take no room
    int fi = FaceFor(c);
    if (fi >= 0) {
        FT_Face face = faces_[fi]->face;
        // Unscaled loading gives the advance in font units, whatever pixel size Rasterise last
        // set: 550 of 1000 units is 0.55 em, or 11 at size 20.
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
            em = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
    }
    advanceEm_[c] = em;
    return em * size;
}

const GlyphPicture* Font::Picture(char32_t c, float pixelsPerEm) {
    const int bucket = AtlasBucket(pixelsPerEm);
    auto key = std::make_pair(c, bucket);
    if (auto it = pictures_.find(key); it != pictures_.end()) return &it->second;
    int fi = FaceFor(c);
    if (fi < 0) return nullptr;
    FT_Face face = faces_[fi]->face;
    // Map nodes don't move and this map is never emptied, so the returned pointer holds for the
    // life of the font.
    return &(pictures_[key] = Rasterise(face, FT_Get_Char_Index(face, c), bucket, atlas_));
}

const GlyphPicture* Font::Picture(const ShapedGlyph& g, float pixelsPerEm) {
    // Glyphs that Shape made for characters without a face carry face -1 and end here.
    if (g.face < 0 || g.face >= static_cast<int>(faces_.size())) return nullptr;
    const int bucket = AtlasBucket(pixelsPerEm);
    auto key = std::make_tuple(g.face, g.glyph, bucket);
    if (auto it = glyphPictures_.find(key); it != glyphPictures_.end()) return &it->second;
    return &(glyphPictures_[key] = Rasterise(faces_[g.face]->face, g.glyph, bucket, atlas_));
}

const std::vector<ShapedGlyph>& Font::Shape(const std::u32string& line) const {
    if (auto it = shaped_.find(line); it != shaped_.end()) return it->second;
    // Emptied only when a new line is about to be added; a hit above leaves earlier references
    // intact.
    if (shaped_.size() >= kShapedLinesKept) shaped_.clear();
    std::vector<ShapedGlyph> out;
    size_t i = 0;
    while (i < line.size()) {
        // A run: the characters one face draws (with the marks it has).
        const int face = FaceFor(line[i]);
        size_t j = i + 1;
        while (j < line.size()) {
            const char32_t c = line[j];
            // A mark stays in its letter's run if that face has it, even when an earlier face
            // would be chosen for it alone. With a letter drawn by face 1 and a mark in faces 0
            // and 1, both go to face 1; splitting them would lose the mark's placement.
            const bool sameFace = FaceFor(c) == face || (JoinsPrevious(c) && face >= 0 &&
                                                         FT_Get_Char_Index(faces_[face]->face, c) != 0);
            if (!sameFace) break;
            ++j;
        }
        if (face < 0) {
            for (size_t k = i; k < j; ++k) {
                ShapedGlyph g;
                // Size 1 gives the advance in ems, like the shaped glyphs, so uncovered characters
                // still count in the width.
                g.advance = Advance(line[k], 1);
                out.push_back(g);
            }
            i = j;
            continue;
        }
        hb_buffer_t* buf = hb_buffer_create();
        // The whole line is passed with the run's offset and length, so HarfBuzz sees the
        // neighbouring characters as context but shapes only the run.
        hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(line.data()),
                            static_cast<int>(line.size()), static_cast<unsigned>(i), static_cast<int>(j - i));
        // The text is already in visual order: shape it left to right, with
        // the script it is in (so the mark placement of Arabic script applies)
        // and one language, so that the result never hangs on the locale.
        hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
        hb_buffer_set_language(buf, hb_language_from_string("fa", -1));
        // Fills in only what is still unset, here the script; the direction and language above are
        // kept.
        hb_buffer_guess_segment_properties(buf);
        hb_shape(faces_[face]->shaper, buf, nullptr, 0);
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
        const float em = static_cast<float>(faces_[face]->face->units_per_EM);
        for (unsigned k = 0; k < n; ++k) {
            ShapedGlyph g;
            g.face = face;
            // After shaping, this field holds a glyph index of the face, no longer a character
            // code.
            g.glyph = info[k].codepoint;
            g.advance = static_cast<float>(pos[k].x_advance) / em;
            g.dx = static_cast<float>(pos[k].x_offset) / em;
            g.dy = static_cast<float>(pos[k].y_offset) / em;
            out.push_back(g);
        }
        hb_buffer_destroy(buf);
        i = j;
    }
    return shaped_[line] = std::move(out);
}

float Font::ShapedWidth(const std::u32string& line, float size) const {
    float em = 0;
    for (const ShapedGlyph& g : Shape(line)) em += g.advance;
    return em * size;
}

AtlasSlot Font::AddPicture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return {};
    AtlasSlot slot = atlas_.Allocate(width, height);
    atlas_.WritePicture(slot, rgba);
    return slot;
}

}  // namespace engine
