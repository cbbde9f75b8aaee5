/*
 * Checks every character by hand before converting, because from_chars alone would also accept
 * words such as "inf" and "nan".
 */
#include "engine/core/DecimalText.h"

#include <charconv>
#include <cmath>

namespace engine {

bool ParseDecimal(std::string_view text, double& out, DecimalSign sign) {
    std::string_view digits = text;
    bool negative = false;
    // With DecimalSign::Refused the sign stays in the text, and the loop below rejects it.
    if (sign == DecimalSign::Allowed && !digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    int points = 0, figures = 0;
    for (char c : digits) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++figures;
        else
            return false;
    }
    // Refuses "", "-" and ".", which hold no figure, and "1.2.3".
    if (figures == 0 || points > 1) return false;
    double v = 0;
    const auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::fixed);
    // A value outside double's range fails here; out is written only on success.
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(v)) return false;
    out = negative ? -v : v;
    return true;
}

}  // namespace engine
