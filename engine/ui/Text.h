#pragma once
// A text on the interface. The string is UTF-8 in display form (Persian
// already shaped into presentation forms, in visual order); glyphs are laid
// left to right. Wrapping keeps right-to-left reading order across lines
// (see engine/font/TextLayout.h). Sizes are canvas units per em.
#include <string>
#include <vector>

#include "engine/font/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    static constexpr char32_t kPersianDecimalSeparator = 0x066B;
    std::string text;
    float fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Breaks lines at the rectangle's width; without it lines run on.
    bool wrap = true;
    // Shrinks (or grows) the size within [minSize, maxSize] to the largest
    // that fits the rectangle.
    bool bestFit = false;
    float minSize = 10, maxSize = 64;
    float lineSpacing = 1;
    Font* font = nullptr;  // nullptr: the interface font
    // Draws the digits 0-9 of `text` as Persian digits (۰-۹), and a point
    // between two digits as the Persian decimal separator (٫), so that every
    // number of the interface reads in one style, whoever wrote the string;
    // `text` itself keeps what was set.
    bool persianDigits = true;
    // Draws the digit zero as a ring (U+25CB): at a glance, as in a score,
    // the Persian zero is a dot.
    bool zeroAsRing = false;
    static constexpr char32_t kZeroRing = 0x25CB;

    struct Layout {
        std::vector<TextLine> lines;
        float size = 0;        // the size used (best fit may change it)
        float lineHeight = 0;  // baseline to baseline
        float height = 0;      // of the whole block
    };
    Layout LayOut(const Rect& rect) const;
    // The width of the longest line without wrapping.
    float preferredWidth() const;

    void Populate(const Rect& rect, float pixelsPerUnit, std::vector<LocalQuad>& out) override;

    Font& usedFont() const;

    // What is drawn: `text` decoded, with the digit style applied.
    std::u32string Glyphs() const;

private:
    Layout LayOutAt(const std::u32string& s, float size, float width) const;
};

}  // namespace engine
