#pragma once
// Finds, through fontconfig, the font files that interface text is drawn
// with: first a face that covers the Arabic presentation forms (the display
// form of Persian text), then faces for Latin letters and digits, so that a
// glyph missing from one face can come from the next.
#include <string>
#include <vector>

namespace engine {

struct FontChoice {
    std::string family;
    std::string file;
    int faceIndex = 0;
};

// Families tried in order for right-to-left text; the first installed one
// that covers the presentation forms leads the list.
const std::vector<std::string>& PreferredArabicFamilies();

// Ordered fallback list (may be empty when fontconfig knows no usable font).
std::vector<FontChoice> DiscoverInterfaceFonts();

}  // namespace engine
