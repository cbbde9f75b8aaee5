#pragma once
// A small writer of compact JSON with a fixed number format, so that traces of
// the same run are byte-for-byte equal.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace toop {

class Json {
public:
    Json& BeginObject();
    Json& EndObject();
    Json& BeginArray(const char* key = nullptr);
    Json& EndArray();
    Json& Key(const char* key);
    Json& Num(double v);  // not-a-number and infinities become null
    Json& Int(long long v);
    Json& Bool(bool v);
    Json& Str(const std::string& v);
    Json& Null();
    Json& Vec(const engine::Vector3& v);
    Json& Field(const char* key, double v) { return Key(key).Num(v); }
    Json& Field(const char* key, const std::string& v) { return Key(key).Str(v); }
    Json& FieldInt(const char* key, long long v) { return Key(key).Int(v); }
    Json& FieldBool(const char* key, bool v) { return Key(key).Bool(v); }
    const std::string& str() const { return out_; }

private:
    void Comma();
    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

}  // namespace toop
