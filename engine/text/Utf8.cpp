/*
 * Converts between UTF-8 bytes and code points. The whole-text decoder and the validity check both
 * step through the text with DecodeUtf8At, moving on by the length it reports, so they agree on
 * where a broken sequence ends; that length is at least 1, so neither loop can stall. The encoder
 * goes the other way and first swaps values UTF-8 cannot carry for the replacement character, so
 * its output always decodes as well-formed.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

Utf8Char DecodeUtf8At(const std::string& text, size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, 1, true};
    // The second byte's range excludes overlong forms, surrogates and values
    // past U+10FFFF; later bytes are any continuation byte.
    size_t length;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F;
        // Without this bound E0 80 80 would pass as a three-byte spelling of U+0000.
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return {kReplacement, 1, false};
    }
    for (size_t k = 1; k < length; ++k) {
        // The length is k, the bytes accepted so far, so the byte that broke the sequence is read
        // again as a possible start: E2 82 41 gives one replacement of length 2, then 'A'.
        if (i + k >= text.size()) return {kReplacement, k, false};
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return {kReplacement, k, false};
        // Each continuation byte adds six low bits: for E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, length, true};
}

std::u32string DecodeUtf8(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Utf8Char c = DecodeUtf8At(utf8, i);
        out.push_back(c.codePoint);
        i += c.length;
    }
    return out;
}

size_t FirstInvalidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8At(text, i);
        if (!c.valid) return i;
        i += c.length;
    }
    return std::string::npos;
}

std::string EncodeUtf8(const std::u32string& codePoints) {
    std::string out;
    out.reserve(codePoints.size() * 2);
    for (char32_t cp : codePoints) {
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
