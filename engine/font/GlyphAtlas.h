#pragma once
// Pages of glyph pictures for text drawing: white RGBA pixels whose alpha is
// the glyph's coverage, packed in shelves. Pages are plain pixel buffers with
// a version number; whoever draws them turns a page into a texture and
// refreshes it when the version has moved on.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One glyph written into a page: its rectangle, and the page version it made.
struct AtlasWrite {
    uint64_t version = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

struct AtlasPage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the bottom up, like textures
    uint64_t version = 1;
    // Every write since the page was made, in order, so that a drawer can
    // refresh only what changed since the version it holds.
    std::vector<AtlasWrite> writes;
};

struct AtlasSlot {
    int page = -1;
    int x = 0, y = 0, width = 0, height = 0;  // pixels, (x, y) the bottom-left corner
    bool valid() const { return page >= 0; }
};

class GlyphAtlas {
public:
    // `padding`: clear pixels between pictures (2 keeps bilinear filtering
    // from bleeding; mipmapped pages want more, see WritePicture).
    explicit GlyphAtlas(int pageSize = 1024, int padding = 2) : pageSize_(pageSize), padding_(padding) {}

    // Room for a width x height picture (with a clear border around it);
    // opens a new page when the last one is full. Invalid for a picture
    // larger than a page.
    AtlasSlot Allocate(int width, int height);
    // Copies a coverage bitmap (rows from the top down, as FreeType gives
    // them) into the slot.
    void Write(const AtlasSlot& slot, const uint8_t* coverage, int pitch);
    // Copies an RGBA picture (rows from the bottom up, as textures hold them)
    // into the slot, and its outermost pixels repeated half the padding out
    // round it, so that filtering at its rim sees what it would in a texture
    // of its own. With sides that are multiples of the padding, every slot
    // starts on such a multiple too, and a mipmap level's texels up to that
    // size cover the same pixels as those of the picture's own mipmaps.
    void WritePicture(const AtlasSlot& slot, const uint8_t* rgba);

    // Pages never move once made, so a drawer may keep pointers to them.
    const std::deque<AtlasPage>& pages() const { return pages_; }
    int pageSize() const { return pageSize_; }
    int padding() const { return padding_; }
    // Texture coordinates of a slot on its page.
    Rect UvOf(const AtlasSlot& slot) const;

private:
    AtlasPage& NewPage();
    int pageSize_, padding_;
    std::deque<AtlasPage> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
