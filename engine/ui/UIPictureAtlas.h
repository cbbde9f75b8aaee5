#pragma once
// Puts small interface pictures (and a white patch for plain colour) on the
// interface font's atlas pages, and small mipmapped pictures on mipmapped
// pages of their own, so that the pictures and the text of a screen come
// from one or two textures and the overlay draws long runs of them at once: a
// draw costs a software rasterizer and a phone's driver far more than a few
// more quads do. The picture is the same: the pixels are copied as they are,
// with their rim repeated round them as a clamped texture would repeat it.
// A mipmapped picture's sides must be multiples of kMipmapStep, so that its
// place on the page lines up with the page's coarser levels (to a level of
// kMipmapStep pixels a texel; nearly the same beyond that, and at the rim).
// Left as they were: big pictures, repeating or point-sampled ones, pictures
// whose pixels change after they were first drawn, and quads whose texture
// coordinates reach outside the picture.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Font;
class Texture;

class UIPictureAtlas {
public:
    // Pictures larger than this either way keep their own texture.
    static constexpr int kMaxSide = 256;
    static constexpr int kMipmapStep = 8;
    static constexpr int kMipmapPage = 512;

    explicit UIPictureAtlas(Font& font);
    // Takes its mipmapped pages out of the TextureLibrary (the font's stay with the font).
    ~UIPictureAtlas();
    UIPictureAtlas(const UIPictureAtlas&) = delete;
    UIPictureAtlas& operator=(const UIPictureAtlas&) = delete;
    // Points the quad at the atlas page and its texture coordinates at the
    // picture's place there, when the picture can be had from the atlas.
    void Place(UIQuad& q);
    // Brings the pages' textures up to date; call after placing a frame's quads.
    void Publish();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        uint64_t version = 0;
        bool refused = false;
        std::string page;  // texture name of the atlas page
        Rect uv;           // the picture on its page
    };
    const Entry* EntryFor(const std::string& name);
    AtlasSlot Add(const Texture& tex, std::string& page);
    Font& font_;
    GlyphAtlas mipmapped_{kMipmapPage, kMipmapStep};
    std::string mipmappedPrefix_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
