#include "engine/font/TextLayout.h"

#include "engine/font/Font.h"

namespace engine {

namespace {

bool IsRtlChar(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// A paragraph cut into words; the spaces before each word are kept so that a
// line without a break shows exactly the text it was given.
struct Word {
    std::u32string gap;   // spaces before the word (dropped at a line start)
    std::u32string text;  // the word, with the paragraph's trailing spaces on the last one
};

std::vector<Word> SplitWords(const std::u32string& p) {
    std::vector<Word> words;
    size_t i = 0;
    std::u32string leading;
    while (i < p.size() && p[i] == U' ') leading.push_back(p[i++]);
    while (i < p.size()) {
        Word w;
        while (i < p.size() && p[i] == U' ') w.gap.push_back(p[i++]);
        while (i < p.size() && p[i] != U' ') w.text.push_back(p[i++]);
        if (w.text.empty()) {  // trailing spaces
            if (!words.empty())
                words.back().text += w.gap;
            else
                leading += w.gap;
            break;
        }
        words.push_back(std::move(w));
    }
    if (!words.empty())
        words.front().text = leading + words.front().text;
    else if (!leading.empty())
        words.push_back({U"", leading});
    return words;
}

void BreakParagraph(const Font& font, const std::u32string& p, float size, float maxWidth,
                    std::vector<TextLine>& out) {
    const bool rtl = IsRightToLeft(p);
    std::vector<Word> words = SplitWords(p);
    if (maxWidth <= 0 || words.size() <= 1) {
        out.push_back({p, MeasureLine(font, p, size), rtl});
        return;
    }
    // Reading order: from the right end of a right-to-left paragraph.
    const size_t n = words.size();
    auto wordAt = [&](size_t k) -> const Word& { return rtl ? words[n - 1 - k] : words[k]; };
    TextLine line;
    line.rightToLeft = rtl;
    bool empty = true;
    // The spaces between two neighbours are stored on the right-hand one.
    for (size_t k = 0; k < n; ++k) {
        const Word& w = wordAt(k);
        float ww = MeasureLine(font, w.text, size);
        if (empty) {
            line.text = w.text;
            line.width = ww;
            empty = false;
            continue;
        }
        const std::u32string& gap = rtl ? wordAt(k - 1).gap : w.gap;
        float gw = MeasureLine(font, gap, size);
        if (line.width + gw + ww <= maxWidth + 1e-3f) {
            line.text = rtl ? w.text + gap + line.text : line.text + gap + w.text;
            line.width += gw + ww;
        } else {
            line.width = MeasureLine(font, line.text, size);  // shaped whole: kerning across the gaps
            out.push_back(line);
            line.text = w.text;
            line.width = ww;
        }
    }
    line.width = MeasureLine(font, line.text, size);
    out.push_back(line);
}

}  // namespace

bool IsRightToLeft(const std::u32string& paragraph) {
    for (char32_t c : paragraph)
        if (IsRtlChar(c)) return true;
    return false;
}

float MeasureLine(const Font& font, const std::u32string& line, float size) {
    return font.ShapedWidth(line, size);
}

std::vector<TextLine> BreakLines(const Font& font, const std::u32string& text, float size, float maxWidth) {
    std::vector<TextLine> out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(U'\n', start);
        std::u32string p =
            text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (!p.empty() && p.back() == U'\r') p.pop_back();
        BreakParagraph(font, p, size, maxWidth, out);
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace engine
