#pragma once
// UTF-8 <-> code points, for the text code that works on whole characters.
#include <string>

namespace engine {

// Malformed or truncated sequences each become U+FFFD, so a damaged text
// still shows where it went wrong instead of vanishing.
std::u32string DecodeUtf8(const std::string& utf8);
std::string EncodeUtf8(const std::u32string& codePoints);

}  // namespace engine
