#pragma once
// A real number as a whole number without the undefined behaviour of a cast
// out of range.
#include <cmath>
#include <limits>

namespace engine {

// Truncated towards zero and held within Int's range; not a number gives 0.
template <class Int>
Int TruncateToWhole(double v) {
    using Limits = std::numeric_limits<Int>;
    const double past = std::ldexp(1.0, Limits::digits);  // the first value above Int's range
    if (std::isnan(v)) return 0;
    if (v >= past) return Limits::max();
    if (v <= (Limits::is_signed ? -past : 0.0)) return Limits::min();
    return static_cast<Int>(v);
}

}  // namespace engine
