/*
 * Moves quads from textures of their own onto shared atlas pages. Place asks EntryFor for the
 * picture's spot; the first request copies the pixels through Add, and later ones reuse the record
 * in entries_, refusals included. Place then rewrites the quad's texture name and coordinates. As
 * placing can write to the pages, Publish has to follow it before the quads are drawn.
 */
#include "engine/ui/UIPictureAtlas.h"

#include <vector>

#include "engine/font/Font.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/UITextures.h"

namespace engine {
namespace {

// Stands for a quad without a picture (plain colour): opaque white.
const char* const kPlain = "";

// The slack forgives rounding in computed coordinates; anything further out would sample the
// neighbours on the page.
bool InsidePicture(const UIQuad& q) {
    constexpr float kSlack = 1e-4f;
    for (const Vector2& uv : q.uvs)
        if (uv.x < -kSlack || uv.y < -kSlack || uv.x > 1 + kSlack || uv.y > 1 + kSlack) return false;
    return true;
}

}  // namespace

UIPictureAtlas::UIPictureAtlas(Font& font) : font_(font) {
    static int serial = 0;  // atlases of other renderers keep their own pages
    // Place recognises its own pages by the start of this name, so the two must change together.
    mipmappedPrefix_ = "engine.uiatlas" + std::to_string(serial++) + ".mipmapped";
}

UIPictureAtlas::~UIPictureAtlas() {
    for (size_t i = 0; i < mipmapped_.pages().size(); ++i)
        TextureLibrary::Unregister(AtlasPageTextureName(mipmappedPrefix_, static_cast<int>(i)));
}

// Bilinear pictures share the font's pages, trilinear ones go to the mipmapped pages. An invalid
// slot means the picture keeps its own texture: 48 by 40 fits the mipmap step of 8, 50 by 40 does
// not.
AtlasSlot UIPictureAtlas::Add(const Texture& tex, std::string& page) {
    const int w = tex.width(), h = tex.height();
    if (w > kMaxSide || h > kMaxSide || tex.wrap != WrapMode::Clamp) return {};
    if (tex.filter == FilterMode::Bilinear) {
        AtlasSlot slot = font_.AddPicture(w, h, tex.pixels().data());
        if (slot.valid()) page = FontPageTextureName(font_, slot.page);
        return slot;
    }
    if (tex.filter != FilterMode::Trilinear || w % kMipmapStep != 0 || h % kMipmapStep != 0) return {};
    AtlasSlot slot = mipmapped_.Allocate(w, h);
    mipmapped_.WritePicture(slot, tex.pixels().data());
    if (slot.valid()) page = AtlasPageTextureName(mipmappedPrefix_, slot.page);
    return slot;
}

const UIPictureAtlas::Entry* UIPictureAtlas::EntryFor(const std::string& name) {
    std::shared_ptr<Texture> tex;
    if (name != kPlain) {
        tex = TextureLibrary::Get(name);
        if (!tex) return nullptr;  // the renderer reports it
    }
    auto it = entries_.find(name);
    if (it != entries_.end()) {
        Entry& e = it->second;
        // A refusal lasts as long as this atlas, so a picture that keeps changing is not copied
        // again and again.
        if (e.refused) return nullptr;
        if (name == kPlain || (e.source.lock() == tex && e.version == tex->version())) return &e;
        // Changed since it was copied (or made again): it keeps a texture of its own.
        e.refused = true;
        return nullptr;
    }
    Entry& e = entries_[name];
    AtlasSlot slot;
    if (name == kPlain) {
        const std::vector<uint8_t> white(4 * 4 * 4, 255);
        slot = font_.AddPicture(4, 4, white.data());
        e.page = FontPageTextureName(font_, slot.page);
        const Rect uv = font_.atlas().UvOf(slot);
        // With no width or height, all four corners of a quad land on this one point.
        e.uv = {uv.x + uv.width * 0.5f, uv.y + uv.height * 0.5f, 0, 0};  // the middle, away from the rim
        return &e;
    }
    slot = Add(*tex, e.page);
    if (!slot.valid()) {
        e.refused = true;
        return nullptr;
    }
    e.source = tex;
    e.version = tex->version();
    e.uv = (tex->filter == FilterMode::Trilinear ? mipmapped_ : font_.atlas()).UvOf(slot);
    return &e;
}

void UIPictureAtlas::Place(UIQuad& q) {
    if (q.texture.rfind("engine.font", 0) == 0 || q.texture.rfind("engine.uiatlas", 0) == 0 ||
        !InsidePicture(q))
        return;
    const Entry* e = EntryFor(q.texture);
    if (!e) return;
    q.texture = e->page;
    // With a place of {0.25, 0.5, 0.125, 0.125}, the coordinate (0.5, 1) becomes (0.3125, 0.625).
    for (Vector2& uv : q.uvs) uv = {e->uv.x + uv.x * e->uv.width, e->uv.y + uv.y * e->uv.height};
}

void UIPictureAtlas::Publish() {
    PublishFontTextures(font_);
    PublishAtlasPages(mipmapped_, mipmappedPrefix_, FilterMode::Trilinear);
}

}  // namespace engine
