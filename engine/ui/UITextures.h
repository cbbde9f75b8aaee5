#pragma once
// Textures the interface makes for itself: the pages of its atlases (the
// fonts' glyph pages, which carry small pictures too, and the mipmapped
// pictures' pages), published in the TextureLibrary under names of their own.
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class Font;
class GlyphAtlas;

// "<prefix>.page<N>"
std::string AtlasPageTextureName(const std::string& prefix, int page);
std::string FontPageTextureName(const Font& font, int page);
// Publishes the atlas pages (and copies in what was written since the last
// call). It costs nothing when nothing was written.
void PublishAtlasPages(const GlyphAtlas& atlas, const std::string& prefix, FilterMode filter);
// The font's pages, bilinear. Text drawing calls it.
void PublishFontTextures(const Font& font);

}  // namespace engine
