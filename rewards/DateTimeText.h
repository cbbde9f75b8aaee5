#pragma once
// Date-times as text in one fixed, culture-independent form: ISO 8601 in UTC,
// "2026-01-01T00:00:00Z". Date-times are seconds since 1970 (UTC).
#include <optional>
#include <string>

namespace rewards {

std::string FormatDateTime(double secondsSince1970);
// Only the exact form FormatDateTime writes; anything else gives nothing.
std::optional<double> ParseDateTime(const std::string& text);

}  // namespace rewards
