#pragma once
// The interface writes every number in Persian digits (۰ to ۹), the clock and
// scores included, so that no screen mixes two digit styles. Digits have no
// joined forms and run left to right, so a number needs no reordering.
#include <string>

namespace engine {

// `text` with each ASCII digit replaced by its Persian digit; anything else as it is.
std::string PersianDigits(const std::string& text);
std::string PersianNumber(long long value);

}  // namespace engine
