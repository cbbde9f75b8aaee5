/*
 * Turns seconds since 1970 into a fixed 20-character UTC text and back. The calendar sum for
 * parsing is done by hand in DaysFromCivil, so the machine's time zone plays no part.
 */
#include "rewards/DateTimeText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Time.h"

namespace rewards {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (no time zone involved).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // Counts years from March, so that a leap day falls at the end: January and February belong to
    // the year before.
    y -= m <= 2;
    // Rounds down for negative years too: year -1 gives (-1 - 399) / 400 = -1, where plain
    // division would give 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

bool LeapYear(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

std::string FormatDateTime(double secondsSince1970) {
    // Only what ParseDateTime reads back: the years of four digits.
    constexpr double kYear0 = -62167219200.0;  // 0000-01-01T00:00:00Z
    // Floor, not truncation, keeps times before 1970 in the right second: -0.5 becomes -1, which
    // is 1969-12-31T23:59:59Z. NaN is replaced first because casting it to an integer is
    // undefined.
    const double s = std::isnan(secondsSince1970) ? 0.0 : std::floor(secondsSince1970);
    std::time_t t = static_cast<std::time_t>(std::clamp(s, kYear0, engine::Time::kLastDateTime));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<double> ParseDateTime(const std::string& text) {
    if (text.size() != 20) return std::nullopt;
    static const char kShape[] = "dddd-dd-ddTdd:dd:ddZ";
    for (size_t i = 0; i < 20; ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        // With each position checked here, num below can read its digits without further tests;
        // signs and spaces are refused.
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto num = [&](size_t at, size_t len) {
        long v = 0;
        for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    long y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), s = num(17, 2);
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12 || d < 1) return std::nullopt;
    // February gets its 29th day in leap years: 2024-02-29 passes, 2023-02-29 does not.
    if (d > kDays[mo - 1] + (mo == 2 && LeapYear(y) ? 1 : 0)) return std::nullopt;
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    return static_cast<double>(DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) *
                                   86400L +
                               h * 3600 + mi * 60 + s);
}

}  // namespace rewards
