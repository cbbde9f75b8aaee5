#pragma once
// Textures the interface makes for itself: the glyph atlas pages of its
// fonts, published in the TextureLibrary under names of their own.
#include <string>

namespace engine {

class Font;

std::string FontPageTextureName(const Font& font, int page);
// Publishes the font's atlas pages (and copies in glyphs added since the last
// call). Text drawing calls it; it costs nothing when no glyph was added.
void PublishFontTextures(const Font& font);

}  // namespace engine
