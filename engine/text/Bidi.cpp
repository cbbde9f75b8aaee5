/*
 * Turns typed UTF-8 text into the letter shapes and order in which it can be drawn from left to
 * right. ToDisplayForm returns pure ASCII at once; other text is decoded, put through
 * LineToDisplayForm line by line and encoded again. FriBidi works on parallel arrays with one
 * entry per character, and each call reads what earlier ones filled in, so the order of the calls
 * matters.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Shaping leaves the fill character where two letters merged into one ligature, which keeps the
// arrays at their length until this filter runs.
bool IsDroppedControl(char32_t c) {
    return c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F || c == FRIBIDI_CHAR_FILL;
}

bool HasRightToLeftLetter(const std::u32string& line) {
    return std::any_of(line.begin(), line.end(), [](char32_t c) {
        return FRIBIDI_IS_LETTER(fribidi_get_bidi_type(c)) && FRIBIDI_IS_RTL(fribidi_get_bidi_type(c));
    });
}

std::u32string LineToDisplayForm(std::u32string line) {
    if (!HasRightToLeftLetter(line)) return line;
    const auto len = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(len);
    std::vector<FriBidiBracketType> brackets(len);
    std::vector<FriBidiLevel> levels(len);
    std::vector<FriBidiArabicProp> joining(len);

    fribidi_get_bidi_types(chars.data(), len, types.data());
    fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
    // The base direction is fixed, not detected, so a line that begins with a Latin word is still
    // laid out from the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    // The result is the highest level plus one, so 0 can only mean failure.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction, levels.data()) ==
        0)
        return line;  // allocation failure inside FriBidi: show the text as typed
    fribidi_get_joining_types(chars.data(), len, joining.data());
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
    // Mirroring as well as Arabic shaping, so that brackets face the right way.
    fribidi_shape(FRIBIDI_FLAGS_ARABIC | FRIBIDI_FLAG_SHAPE_MIRRORING, levels.data(), len, joining.data(),
                  chars.data());
    // Reorders chars in place. On failure the untouched line is returned, not the half-finished
    // copy.
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), len, 0, direction, levels.data(),
                             chars.data(), nullptr) == 0)
        return line;

    std::u32string out;
    out.reserve(chars.size());
    for (FriBidiChar c : chars)
        if (!IsDroppedControl(c)) out.push_back(c);
    return out;
}

}  // namespace

std::string ToDisplayForm(const std::string& logicalUtf8) {
    const bool ascii = std::all_of(logicalUtf8.begin(), logicalUtf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return logicalUtf8;

    const std::u32string text = DecodeUtf8(logicalUtf8);
    std::u32string out;
    out.reserve(text.size());
    size_t start = 0;
    // A trailing newline leads to one more, empty line, so the output has as many line breaks as
    // the input.
    while (true) {
        const size_t end = text.find(U'\n', start);
        out += LineToDisplayForm(text.substr(start, end == std::u32string::npos ? end : end - start));
        if (end == std::u32string::npos) break;
        out.push_back(U'\n');
        start = end + 1;
    }
    return EncodeUtf8(out);
}

bool HasPresentationForms(const std::string& utf8) {
    const std::u32string text = DecodeUtf8(utf8);
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
    });
}

}  // namespace engine
