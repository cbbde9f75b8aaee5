/*
 * Builds JSON text in one growing string, with the calls made in the order of the output. A stack
 * with one flag per open container, together with the flag a key leaves behind, decides whether a
 * comma is due before the next item. Begin and End calls must pair up, since each End removes the
 * flag its Begin pushed.
 */
#include "app/Json.h"

#include <cmath>
#include <cstdio>

#include "engine/text/Utf8.h"

namespace toop {

// Runs before each key and value. A value right after its key takes no comma, because the key has
// already placed one if it was due. With no container open nothing is written, so separate
// top-level values simply follow each other.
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

// The key is copied unescaped, so it must hold no quote, backslash or control character.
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
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A small negative value such as -0.00001 prints as "-0.0000" and is trimmed to "-0"; dropping
    // the sign makes it equal to plain zero in a trace.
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

// A broken UTF-8 sequence is written as U+FFFD, so that every line stays
// valid JSON whatever a name or log line holds.
Json& Json::Str(const std::string& v) {
    Comma();
    out_ += '"';
    for (size_t i = 0; i < v.size();) {
        const engine::Utf8Char ch = engine::DecodeUtf8At(v, i);
        if (!ch.valid) {
            out_ += "\\ufffd";
            i += ch.length;
            continue;
        }
        // Valid multi-byte characters are copied whole, so the switch below sees just single-byte
        // ones.
        if (ch.length > 1) {
            out_.append(v, i, ch.length);
            i += ch.length;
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
    BeginArray();
    Num(v.x);
    Num(v.y);
    Num(v.z);
    return EndArray();
}

}  // namespace toop
