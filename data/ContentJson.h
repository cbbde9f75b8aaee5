#pragma once
// Reading content JSON field by field, with the file and field path of every
// value at hand so that each fault can be reported where it is.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "data/ContentLoader.h"

namespace ScriptableObjects::content {

using nlohmann::json;

// One parsed content file; `name` is how errors refer to it.
struct ContentFile {
    std::string name;
    json root;
};

// Reads and parses `dir`/`fileName` (// comments allowed); the root must be an object.
ContentFile ReadContentFile(const std::string& dir, const std::string& fileName);

[[noreturn]] void Fail(const ContentFile& file, const std::string& path, const std::string& what);

std::string ElementPath(const std::string& arrayPath, size_t index);

// Scalar values at a known path.
std::string AsString(const ContentFile& file, const json& value, const std::string& path);
int32_t AsInt(const ContentFile& file, const json& value, const std::string& path);
float AsFloat(const ContentFile& file, const json& value, const std::string& path);
bool AsBool(const ContentFile& file, const json& value, const std::string& path);

// A JSON object read key by key. It remembers the keys asked for, so Finish()
// can reject the ones nobody reads: a misspelt key is an error, not a silent default.
class ObjectReader {
public:
    ObjectReader(const ContentFile& file, const json& value, std::string path);

    const ContentFile& File() const { return file_; }
    const std::string& Path() const { return path_; }
    std::string PathOf(const std::string& key) const;
    bool Has(const std::string& key) const;

    // Required fields: missing or of the wrong type is an error.
    const json& Value(const std::string& key);
    std::string String(const std::string& key);
    std::string NonEmptyString(const std::string& key);
    int32_t Int(const std::string& key);
    int32_t IntInRange(const std::string& key, int32_t lo, int32_t hi);
    float Float(const std::string& key);
    float FloatInRange(const std::string& key, float lo, float hi);
    const json& Array(const std::string& key);
    ObjectReader Object(const std::string& key);

    // Optional fields: the fallback when absent, an error when of the wrong type.
    std::string String(const std::string& key, const std::string& fallback);
    int32_t Int(const std::string& key, int32_t fallback);
    bool Bool(const std::string& key, bool fallback);

    // A text shown to the user: typed order in the file, display form returned.
    std::string DisplayText(const std::string& key);
    std::string DisplayText(const std::string& key, const std::string& fallback);

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const;
    // Rejects every key that was not asked for.
    void Finish() const;

private:
    std::string DisplayFormOf(const std::string& key, const std::string& typed) const;

    const ContentFile& file_;
    const json& value_;
    std::string path_;
    std::set<std::string> read_;
};

// Calls read(reader, index) for each element of the array `key`, each an object
// whose unknown keys are rejected afterwards.
template <typename ReadElement>
void ForEachObject(ObjectReader& parent, const std::string& key, ReadElement&& read) {
    const json& array = parent.Array(key);
    for (size_t i = 0; i < array.size(); ++i) {
        ObjectReader element(parent.File(), array[i], ElementPath(parent.PathOf(key), i));
        read(element, i);
        element.Finish();
    }
}

}  // namespace ScriptableObjects::content
