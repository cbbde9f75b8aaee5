#pragma once
// The interface writes every number in Persian digits (۰ to ۹), the clock and
// scores included, so that no screen mixes two digit styles. Texts keep the
// digits they were given; engine::Text draws them in this style. Digits have
// no joined forms and run left to right, so a number needs no reordering.
#include <string>

namespace engine {

// The Persian digit for an ASCII digit ('0'..'9' -> U+06F0..U+06F9).
constexpr char32_t PersianDigit(char32_t asciiDigit) { return 0x06F0 + (asciiDigit - U'0'); }
// `text` (UTF-8) with each ASCII digit replaced by its Persian digit.
std::string PersianDigits(const std::string& text);

}  // namespace engine
