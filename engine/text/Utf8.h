#pragma once
// UTF-8 <-> code points: the one decoder of the game, for the text code that
// works on whole characters and for every check and copy of UTF-8 text.
#include <cstddef>
#include <string>

namespace engine {

// One character read from UTF-8 text.
struct Utf8Char {
    char32_t codePoint = 0xFFFD;  // U+FFFD when the bytes are not well-formed
    size_t length = 1;            // bytes read, at least 1 (within the text)
    bool valid = false;
};

// The character at byte i (i < text.size()). A byte that starts no
// well-formed sequence (overlong forms, surrogates and values past U+10FFFF
// included) gives an invalid character whose length covers the longest start
// of a sequence there, so that each broken sequence counts once, as Unicode
// recommends for replacing them.
Utf8Char DecodeUtf8At(const std::string& text, size_t i);

// Malformed or truncated sequences each become U+FFFD, so a damaged text
// still shows where it went wrong instead of vanishing.
std::u32string DecodeUtf8(const std::string& utf8);
std::string EncodeUtf8(const std::u32string& codePoints);

// Offset of the first byte that is not part of well-formed UTF-8, or npos.
size_t FirstInvalidUtf8(const std::string& text);

}  // namespace engine
