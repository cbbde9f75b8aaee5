#pragma once
// Numbers that people write in files and scripts, in plain decimal notation
// only: an optional sign, then digits with at most one point ("2", "-0.5",
// ".25"). No exponent, inf, nan, hexadecimal, spaces or anything else strtod
// would also take, and the same reading in every locale.
#include <string_view>

namespace engine {

enum class DecimalSign { Refused, Allowed };

// True with the value when the whole text is such a number and finite.
bool ParseDecimal(std::string_view text, double& out, DecimalSign sign = DecimalSign::Allowed);

}  // namespace engine
