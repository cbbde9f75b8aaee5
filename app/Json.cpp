/*
 * Builds JSON text by appending to one string, with commas placed automatically. Each value or key
 * first calls Comma, which consults a stack holding one flag per open object or array and a flag
 * saying that a key was just written. Begin and End calls push and pop that stack, so they must be
 * paired. The UTF-8 scanner here serves both string output and the public check for invalid text.
 */
#include "app/Json.h"

#include <cmath>
#include <cstdio>

namespace toop {

// A value right after its key takes no comma. Otherwise one is written unless this is the first
// item of the innermost container. With "a" and then "b" in an object, the flag is true at "a" and
// false at "b", giving {"a":1,"b":2}.
void Json::Comma() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

Json& Json::BeginObject() {
    // This must come before the push: the comma belongs to the container around the new object.
    Comma();
    out_ += '{';
    first_.push_back(true);
    return *this;
}
Json& Json::EndObject() {
    out_ += '}';
    first_.pop_back();
    return *this;
}
Json& Json::BeginArray(const char* key) {
    if (key) Key(key);
    Comma();
    out_ += '[';
    first_.push_back(true);
    return *this;
}
Json& Json::EndArray() {
    out_ += ']';
    first_.pop_back();
    return *this;
}

// The key is copied without escaping, so it must not contain quotes, backslashes or control
// characters.
Json& Json::Key(const char* key) {
    Comma();
    out_ += '"';
    out_ += key;
    out_ += "\":";
    afterKey_ = true;
    return *this;
}

Json& Json::Num(double v) {
    Comma();
    if (!std::isfinite(v)) {
        out_ += "null";
        return *this;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    // Trim trailing zeros for compactness: "1.5000" -> "1.5", "2.0000" -> "2".
    std::string s = buf;
    // The point stops the loop, so zeros of the whole part stay: "100.0000" becomes "100.", then
    // "100".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is trimmed to "-0"; dropping the
    // sign makes it equal to plain zero.
    if (s == "-0") s.erase(0, 1);
    out_ += s;
    return *this;
}

Json& Json::Int(long long v) {
    Comma();
    out_ += std::to_string(v);
    return *this;
}
Json& Json::Bool(bool v) {
    Comma();
    out_ += v ? "true" : "false";
    return *this;
}
Json& Json::Null() {
    Comma();
    out_ += "null";
    return *this;
}

namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when the byte there starts
// none (overlong forms, surrogates and values past U+10FFFF included).
size_t Utf8SequenceAt(const std::string& s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len;
    // These bounds apply to the second byte only, and some lead bytes narrow them. After 0xF4, for
    // example, 0x90 would begin U+110000, so the upper bound falls to 0x8F.
    unsigned lo = 0x80, hi = 0xBF;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF)
        len = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else
        return 0;
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if (b < (k == 1 ? lo : 0x80u) || b > (k == 1 ? hi : 0xBFu)) return 0;
    }
    return len;
}

}  // namespace

size_t FirstInvalidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const size_t len = Utf8SequenceAt(s, i);
        if (len == 0) return i;
        i += len;
    }
    return std::string::npos;
}

// A byte that is not part of well-formed UTF-8 is written as U+FFFD, so that
// every line stays valid JSON whatever a name or log line holds.
Json& Json::Str(const std::string& v) {
    Comma();
    out_ += '"';
    for (size_t i = 0; i < v.size();) {
        const size_t len = Utf8SequenceAt(v, i);
        // Only one byte is skipped, so a sequence cut short after two bytes gives two replacement
        // marks.
        if (len == 0) {
            out_ += "\\ufffd";
            ++i;
            continue;
        }
        if (len > 1) {
            out_.append(v, i, len);
            i += len;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(v[i++]);
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\t':
                out_ += "\\t";
                break;
            case '\r':
                out_ += "\\r";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ += buf;
                } else {
                    out_ += static_cast<char>(c);
                }
        }
    }
    out_ += '"';
    return *this;
}

Json& Json::Vec(const engine::Vector3& v) {
    // Called after Key, the array uses up the pending key flag. A component that is not finite
    // becomes null, so there are still three elements.
    BeginArray();
    Num(v.x);
    Num(v.y);
    Num(v.z);
    return EndArray();
}

}  // namespace toop
