/*
 * Packs rectangles left to right in rows on square pages and copies pixels into them. A caller
 * takes a slot from Allocate, then passes it to Write or WritePicture, which raise the page's
 * version and log the changed rectangle. The shelf cursor belongs to the last page, so space left
 * on earlier pages is not used again.
 */
#include "engine/font/GlyphAtlas.h"

#include <algorithm>

namespace engine {

AtlasPage& GlyphAtlas::NewPage() {
    AtlasPage page;
    page.width = page.height = pageSize_;
    page.rgba.assign(static_cast<size_t>(pageSize_) * pageSize_ * 4, 0);
    // White everywhere so that filtering at a glyph's rim blends only alpha.
    for (size_t i = 0; i < page.rgba.size(); i += 4) page.rgba[i] = page.rgba[i + 1] = page.rgba[i + 2] = 255;
    pages_.push_back(std::move(page));
    shelfX_ = padding_;
    shelfY_ = padding_;
    shelfHeight_ = 0;
    return pages_.back();
}

AtlasSlot GlyphAtlas::Allocate(int width, int height) {
    // Padding is needed on both sides: a 512 page with padding 2 takes sides up to 508.
    if (width + 2 * padding_ > pageSize_ || height + 2 * padding_ > pageSize_ || width < 0 || height < 0)
        return {};
    if (pages_.empty()) NewPage();
    // With page 512 and padding 2, slots 100 wide start at 2, 104, 206, 308 and 410; the sixth
    // wraps.
    if (shelfX_ + width + padding_ > pageSize_) {  // next shelf
        shelfY_ += shelfHeight_ + padding_;
        shelfX_ = padding_;
        shelfHeight_ = 0;
    }
    // NewPage puts the cursor back at the corner, where the size check above guarantees a fit.
    if (shelfY_ + height + padding_ > pageSize_) NewPage();
    AtlasSlot slot{static_cast<int>(pages_.size()) - 1, shelfX_, shelfY_, width, height};
    shelfX_ += width + padding_;
    shelfHeight_ = std::max(shelfHeight_, height);
    return slot;
}

void GlyphAtlas::Write(const AtlasSlot& slot, const uint8_t* coverage, int pitch) {
    if (!slot.valid() || !coverage) return;
    AtlasPage& page = pages_[slot.page];
    for (int row = 0; row < slot.height; ++row) {
        // Bitmap row 0 is the glyph's top; page rows count from the bottom.
        int py = slot.y + slot.height - 1 - row;
        // The pitch is the byte step between rows and may differ from the width or be negative, so
        // the offset is computed signed.
        const uint8_t* src = coverage + static_cast<long>(row) * pitch;
        uint8_t* dst = &page.rgba[(static_cast<size_t>(py) * page.width + slot.x) * 4];
        // Just alpha is written; the colour stays the white set by NewPage.
        for (int col = 0; col < slot.width; ++col) dst[col * 4 + 3] = src[col];
    }
    ++page.version;
    page.writes.push_back({page.version, slot.x, slot.y, slot.width, slot.height});
}

void GlyphAtlas::WritePicture(const AtlasSlot& slot, const uint8_t* rgba) {
    if (!slot.valid() || !rgba) return;
    AtlasPage& page = pages_[slot.page];
    // Allocate leaves padding_ clear pixels round every slot: half for each neighbour.
    const int rim = std::max(1, padding_ / 2);
    for (int py = slot.y - rim; py < slot.y + slot.height + rim; ++py) {
        // Clamping repeats the edge pixels into the rim: at width 10 and rim 1, columns -1 to 10
        // read 0, 0 to 9, 9.
        const int sy = std::clamp(py - slot.y, 0, slot.height - 1);
        for (int px = slot.x - rim; px < slot.x + slot.width + rim; ++px) {
            const int sx = std::clamp(px - slot.x, 0, slot.width - 1);
            std::copy_n(rgba + (static_cast<size_t>(sy) * slot.width + sx) * 4, 4,
                        &page.rgba[(static_cast<size_t>(py) * page.width + px) * 4]);
        }
    }
    ++page.version;
    page.writes.push_back(
        {page.version, slot.x - rim, slot.y - rim, slot.width + 2 * rim, slot.height + 2 * rim});
}

Rect GlyphAtlas::UvOf(const AtlasSlot& slot) const {
    if (!slot.valid()) return {};
    const AtlasPage& p = pages_[slot.page];
    return {static_cast<float>(slot.x) / p.width, static_cast<float>(slot.y) / p.height,
            static_cast<float>(slot.width) / p.width, static_cast<float>(slot.height) / p.height};
}

}  // namespace engine
