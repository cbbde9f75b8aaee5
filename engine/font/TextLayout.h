#pragma once
// Breaking text into lines. Text arrives in display form: right-to-left
// paragraphs are already in visual order (their first word is at the right
// end). Such a paragraph is filled from its right end, so the first line
// holds the words read first and a wrapped line holds the words that come
// later in reading order; each line stays a left-to-right run of glyphs.
#include <string>
#include <vector>

namespace engine {

class Font;

struct TextLine {
    std::u32string text;  // glyphs left to right
    float width = 0;
    bool rightToLeft = false;
};

// True when the paragraph holds Arabic or Hebrew letters (plain or in
// presentation forms): it reads from the right.
bool IsRightToLeft(const std::u32string& paragraph);

float MeasureLine(const Font& font, const std::u32string& line, float size);

// Paragraphs are separated by '\n'. With `maxWidth` <= 0 lines never wrap.
// A word wider than the whole line stands on a line of its own.
std::vector<TextLine> BreakLines(const Font& font, const std::u32string& text, float size, float maxWidth);

}  // namespace engine
