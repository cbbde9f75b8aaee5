/*
 * Swaps ASCII digits one code point at a time; malformed input comes back as U+FFFD.
 */
#include "engine/text/Digits.h"

#include "engine/text/Utf8.h"

namespace engine {

std::string PersianDigits(const std::string& text) {
    std::u32string s = DecodeUtf8(text);
    for (char32_t& c : s)
        if (c >= U'0' && c <= U'9') c = PersianDigit(c);
    return EncodeUtf8(s);
}

}  // namespace engine
