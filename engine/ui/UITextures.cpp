#include "engine/ui/UITextures.h"

#include <map>

#include "engine/font/Font.h"
#include "engine/render/TextureLibrary.h"

namespace engine {
namespace {
// The font's serial number keeps the pages of different fonts apart.
std::string FontPrefix(const Font& font) { return "engine.font" + std::to_string(font.serial()); }
}  // namespace

std::string AtlasPageTextureName(const std::string& prefix, int page) {
    return prefix + ".page" + std::to_string(page);
}

std::string FontPageTextureName(const Font& font, int page) {
    return AtlasPageTextureName(FontPrefix(font), page);
}

void PublishAtlasPages(const GlyphAtlas& atlas, const std::string& prefix, FilterMode filter) {
    // What each published texture holds: which texture object got which page version.
    struct Published {
        const Texture* texture = nullptr;
        uint64_t version = 0;
    };
    static std::map<std::string, Published> published;
    const auto& pages = atlas.pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        const AtlasPage& page = pages[i];
        const std::string name = AtlasPageTextureName(prefix, static_cast<int>(i));
        if (!TextureLibrary::Has(name)) {
            // The texture reads the page's own pixels instead of a copy: pages
            // never move, the interface font lives as long as the program and
            // a picture atlas unregisters its pages' names when it goes.
            const int w = page.width, h = page.height;
            const std::vector<uint8_t>* rgba = &page.rgba;
            TextureLibrary::Register(name, [w, h, rgba, filter] {
                auto t = Texture::Viewing(w, h, *rgba);
                if (t) t->filter = filter;
                return t;
            });
        }
        auto tex = TextureLibrary::Get(name);
        if (!tex) continue;
        Published& p = published[name];
        if (p.texture == tex.get() && p.version == page.version) continue;
        if (p.texture == tex.get() && tex->width() == page.width && tex->height() == page.height) {
            // What was written since: copied (and later uploaded) alone.
            for (const AtlasWrite& wr : page.writes)
                if (wr.version > p.version)
                    tex->CopyRegion(page.rgba.data(), page.width, wr.x, wr.y, wr.width, wr.height);
        } else {
            tex->CopyRegion(page.rgba.data(), page.width, 0, 0, page.width, page.height);
        }
        p = {tex.get(), page.version};
    }
}

void PublishFontTextures(const Font& font) {
    PublishAtlasPages(font.atlas(), FontPrefix(font), FilterMode::Bilinear);
}

}  // namespace engine
