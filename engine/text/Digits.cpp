#include "engine/text/Digits.h"

namespace engine {

std::string PersianDigits(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (c < '0' || c > '9') {
            out += c;
            continue;
        }
        // U+06F0 + d in UTF-8: DB B0..B9.
        out += static_cast<char>(0xDB);
        out += static_cast<char>(0xB0 + (c - '0'));
    }
    return out;
}

std::string PersianNumber(long long value) { return PersianDigits(std::to_string(value)); }

}  // namespace engine
