#pragma once
// Names for the rows of parameterised tests, made of the words that describe
// them, so that a listing reads "ResolvesOnTheCanvas/TopBandPivotTop" rather
// than "/case6". Standard library and gtest only: the engine's tests use it too.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

namespace testnames {

// "top-left corner, pivot top-left" -> "TopLeftCornerPivotTopLeft": letters and
// digits kept, every word capitalised, the rest dropped (gtest allows no other).
inline std::string CamelCase(std::string_view words) {
    std::string out;
    bool wordStart = true;
    for (char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        out += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return out;
}

// The row's own words: the string itself, else its `what` or `name` field.
struct ParamName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        const T& p = info.param;
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return CamelCase(p);
        else if constexpr (requires { p.what; })
            return CamelCase(p.what);
        else
            return CamelCase(p.name);
    }
};

}  // namespace testnames
