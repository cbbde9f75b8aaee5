#include "data/ContentJson.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/text/Bidi.h"

namespace ScriptableObjects::content {

namespace {

std::string Found(const json& value) {
    if (value.is_number()) return "found " + value.dump();
    return std::string("found ") + value.type_name();
}

}  // namespace

ContentFile ReadContentFile(const std::string& dir, const std::string& fileName) {
    ContentFile file;
    file.name = dir.empty() ? fileName : (dir.back() == '/' ? dir + fileName : dir + "/" + fileName);
    std::ifstream in(file.name, std::ios::binary);
    if (!in) throw ContentError(file.name + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        file.root = json::parse(text.str(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        throw ContentError(file.name + ": not valid JSON: " + e.what());
    }
    if (!file.root.is_object())
        throw ContentError(file.name + ": expected an object at the top, " + Found(file.root));
    return file;
}

void Fail(const ContentFile& file, const std::string& path, const std::string& what) {
    throw ContentError(file.name + ": " + (path.empty() ? std::string() : path + ": ") + what);
}

std::string ElementPath(const std::string& arrayPath, size_t index) {
    return arrayPath + "[" + std::to_string(index) + "]";
}

std::string AsString(const ContentFile& file, const json& value, const std::string& path) {
    if (!value.is_string()) Fail(file, path, "expected a string, " + Found(value));
    return value.get<std::string>();
}

int32_t AsInt(const ContentFile& file, const json& value, const std::string& path) {
    if (!value.is_number_integer()) Fail(file, path, "expected a whole number, " + Found(value));
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                          : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) Fail(file, path, "number too large");
    return static_cast<int32_t>(value.get<int64_t>());
}

float AsFloat(const ContentFile& file, const json& value, const std::string& path) {
    if (!value.is_number()) Fail(file, path, "expected a number, " + Found(value));
    return value.get<float>();
}

bool AsBool(const ContentFile& file, const json& value, const std::string& path) {
    if (!value.is_boolean()) Fail(file, path, "expected true or false, " + Found(value));
    return value.get<bool>();
}

ObjectReader::ObjectReader(const ContentFile& file, const json& value, std::string path)
    : file_(file), value_(value), path_(std::move(path)) {
    if (!value_.is_object()) content::Fail(file_, path_, "expected an object, " + Found(value_));
}

std::string ObjectReader::PathOf(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

bool ObjectReader::Has(const std::string& key) const { return value_.contains(key); }

void ObjectReader::Fail(const std::string& key, const std::string& what) const {
    content::Fail(file_, key.empty() ? path_ : PathOf(key), what);
}

const json& ObjectReader::Value(const std::string& key) {
    read_.insert(key);
    const auto it = value_.find(key);
    if (it == value_.end()) Fail(key, "missing");
    return *it;
}

std::string ObjectReader::String(const std::string& key) { return AsString(file_, Value(key), PathOf(key)); }

std::string ObjectReader::NonEmptyString(const std::string& key) {
    std::string s = String(key);
    if (s.empty()) Fail(key, "must not be empty");
    return s;
}

int32_t ObjectReader::Int(const std::string& key) { return AsInt(file_, Value(key), PathOf(key)); }

int32_t ObjectReader::IntInRange(const std::string& key, int32_t lo, int32_t hi) {
    const int32_t v = Int(key);
    if (v < lo || v > hi)
        Fail(key, std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

float ObjectReader::Float(const std::string& key) { return AsFloat(file_, Value(key), PathOf(key)); }

const json& ObjectReader::Array(const std::string& key) {
    const json& v = Value(key);
    if (!v.is_array()) Fail(key, "expected an array, " + Found(v));
    return v;
}

ObjectReader ObjectReader::Object(const std::string& key) {
    return ObjectReader(file_, Value(key), PathOf(key));
}

std::string ObjectReader::String(const std::string& key, const std::string& fallback) {
    return Has(key) ? String(key) : fallback;
}

int32_t ObjectReader::Int(const std::string& key, int32_t fallback) { return Has(key) ? Int(key) : fallback; }

bool ObjectReader::Bool(const std::string& key, bool fallback) {
    return Has(key) ? AsBool(file_, Value(key), PathOf(key)) : fallback;
}

std::string ObjectReader::DisplayFormOf(const std::string& key, const std::string& typed) const {
    // Display-form text would be turned round a second time and read backwards.
    if (engine::HasPresentationForms(typed))
        Fail(key, "already in display form (presentation forms); write the text in typing order");
    return engine::ToDisplayForm(typed);
}

std::string ObjectReader::DisplayText(const std::string& key) {
    return DisplayFormOf(key, NonEmptyString(key));
}

std::string ObjectReader::DisplayText(const std::string& key, const std::string& fallback) {
    return Has(key) ? DisplayFormOf(key, String(key)) : fallback;
}

void ObjectReader::Finish() const {
    for (const auto& [key, unused] : value_.items())
        if (!read_.count(key)) Fail(key, "unknown field");
}

}  // namespace ScriptableObjects::content
