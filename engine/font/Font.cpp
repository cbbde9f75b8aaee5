#include "engine/font/Font.h"

#include <ft2build.h>

#include <cstdio>
#include FT_FREETYPE_H

#include <algorithm>

namespace engine {

struct Font::Face {
    FontChoice choice;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

namespace {
// Advances used when no face is installed: text still takes room.
constexpr float kFallbackAdvanceEm = 0.55f;
constexpr float kFallbackSpaceEm = 0.3f;

bool IsSpace(char32_t c) { return c == U' ' || c == 0x00A0 || c == 0x200C; }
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
    if (FT_Init_FreeType(&lib) != 0) return;
    library_ = lib;
    for (const FontChoice& c : choices) {
        auto f = std::make_unique<Face>();
        f->choice = c;
        if (FT_New_Face(lib, c.file.c_str(), c.faceIndex, &f->face) != 0 || !f->face->units_per_EM) {
            f->face = nullptr;
            continue;
        }
        faces_.push_back(std::move(f));
    }
    if (!faces_.empty()) {
        // Line metrics of the leading face, which draws most of the text.
        FT_Face lead = faces_.front()->face;
        float em = static_cast<float>(lead->units_per_EM);
        ascentEm_ = static_cast<float>(lead->ascender) / em;
        descentEm_ = -static_cast<float>(lead->descender) / em;
        lineEm_ = std::max(static_cast<float>(lead->height) / em, ascentEm_ + descentEm_);
    }
}

Font::~Font() {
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
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
            em = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
    }
    advanceEm_[c] = em;
    return em * size;
}

const GlyphPicture* Font::Picture(char32_t c, float pixelsPerEm) {
    const auto& sizes = AtlasSizes();
    int bucket = sizes.back();
    for (int s : sizes)
        if (s >= pixelsPerEm) {
            bucket = s;
            break;
        }
    auto key = std::make_pair(c, bucket);
    if (auto it = pictures_.find(key); it != pictures_.end()) return &it->second;
    int fi = FaceFor(c);
    if (fi < 0) return nullptr;
    FT_Face face = faces_[fi]->face;
    GlyphPicture pic;
    pic.pixelsPerEm = static_cast<float>(bucket);
    if (FT_Set_Pixel_Sizes(face, 0, bucket) == 0 &&
        FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        pic.left = static_cast<float>(g->bitmap_left);
        pic.top = static_cast<float>(g->bitmap_top);
        pic.width = static_cast<float>(bm.width);
        pic.height = static_cast<float>(bm.rows);
        if (bm.width > 0 && bm.rows > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            pic.slot = atlas_.Allocate(static_cast<int>(bm.width), static_cast<int>(bm.rows));
            atlas_.Write(pic.slot, bm.buffer, bm.pitch);
            pic.uv = atlas_.UvOf(pic.slot);
        }
    }
    return &(pictures_[key] = pic);
}

AtlasSlot Font::AddPicture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return {};
    AtlasSlot slot = atlas_.Allocate(width, height);
    atlas_.WritePicture(slot, rgba);
    return slot;
}

}  // namespace engine
