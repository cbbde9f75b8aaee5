/*
 * Loads JSON content files and hands out their values as checked C++ types; what does not fit
 * becomes a ContentError naming the file and, where known, the field. ReadContentFile reads the
 * text and parses it through a handler that tracks the current path. An ObjectReader then takes
 * fields from a parsed object and records each key it looks up. Finish compares that record with
 * the object's keys, so it must come after the last lookup.
 */
#include "data/ContentJson.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/text/Bidi.h"

namespace ScriptableObjects::content {

namespace fs = std::filesystem;

namespace {

// A number is quoted by value, as in "found 3.5"; anything else is named by type only, which keeps
// long strings and whole objects out of the message.
std::string Found(const json& value) {
    if (value.is_number()) return "found " + value.dump();
    return std::string("found ") + value.type_name();
}

// Content files are small; anything bigger (or a device, a FIFO, a directory)
// is not a content file and is refused before it is read.
constexpr std::uintmax_t kMaxContentFileBytes = 16u << 20;

// Builds the document like json::parse, and keeps the path of the value being
// read so that a number out of range or a syntax error can name its field.
class PathTrackingSax : public nlohmann::json_sax<json> {
public:
    // The inner builder only assembles values into root. Parse errors stop at parse_error below
    // and are not passed on to it.
    explicit PathTrackingSax(json& root) : dom_(root, /*allow_exceptions=*/false) {}

    bool null() override { return Value() && dom_.null(); }
    bool boolean(bool v) override { return Value() && dom_.boolean(v); }
    bool number_integer(number_integer_t v) override { return Value() && dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return Value() && dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override {
        return Value() && dom_.number_float(v, s);
    }
    bool string(string_t& v) override { return Value() && dom_.string(v); }
    bool binary(binary_t& v) override { return Value() && dom_.binary(v); }
    bool start_object(std::size_t n) override {
        // Counts this object in the array around it, so it must run before the push: afterwards
        // the innermost frame would be the object itself and the array's index would stay behind.
        Value();
        frames_.push_back({false, -1, {}});
        return dom_.start_object(n);
    }
    bool key(string_t& k) override {
        // The key stays until the next one replaces it, so an error just after a value still names
        // the field last read.
        frames_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() override {
        frames_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) override {
        Value();
        frames_.push_back({true, -1, {}});
        return dom_.start_array(n);
    }
    bool end_array() override {
        frames_.pop_back();
        return dom_.end_array();
    }
    // Returning false ends the parse, so the details are copied into members here for
    // ReadContentFile to ask for afterwards.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        position_ = position;
        std::string what = ex.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 7: ..." reads well without its tag.
        if (size_t tag = what.find("] "); what.rfind("[json.exception.", 0) == 0 && tag != std::string::npos)
            what = what.substr(tag + 2);
        message_ = what;
        // 406 is the library's id for a number too large to store, such as 1e999. It arrives
        // through this same callback as a syntax error does.
        outOfRange_ = ex.id == 406;
        // The value that failed was not counted yet.
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
        // In {"a": [1, 2, ?]} two values were counted, leaving index at 1; the step above makes it
        // 2 and the path a[2].
        path_ = Path();
        return false;
    }

    std::size_t position() const { return position_; }
    const std::string& message() const { return message_; }
    const std::string& path() const { return path_; }
    bool outOfRange() const { return outOfRange_; }

private:
    // One open container. In an array, index is that of the value last started, -1 before the
    // first; in an object, key is the last key read and index is unused.
    struct Frame {
        bool array;
        long index;
        std::string key;
    };
    // Moves the index on when the innermost container is an array, and does nothing in an object
    // or at the top. The constant true lets the callbacks chain it before the builder's call.
    bool Value() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
        return true;
    }
    // Joins the open containers from the outermost in. An object at key "clubs", an array at index
    // 2 and an object at key "name" give clubs[2].name; an object without a key yet adds nothing.
    std::string Path() const {
        std::string p;
        for (const Frame& f : frames_) {
            if (f.array)
                p += "[" + std::to_string(std::max(f.index, 0L)) + "]";
            else if (!f.key.empty())
                p += (p.empty() ? "" : ".") + f.key;
        }
        return p;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::vector<Frame> frames_;
    std::size_t position_ = 0;
    std::string message_, path_;
    bool outOfRange_ = false;
};

int LineAt(const std::string& text, std::size_t position) {
    // Keeps the end iterator below within the text if the parser reports a position past its end.
    position = std::min(position, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(position), '\n'));
}

// The kind of file is settled before opening, because opening a FIFO can block until something
// writes to it.
std::string ReadWholeFile(const std::string& name) {
    std::error_code ec;
    const fs::file_status st = fs::status(name, ec);  // follows a link to what it names
    if (ec || !fs::exists(st))
        throw ContentError(name + ": cannot be read (" + (ec ? ec.message() : "missing") + ")");
    if (fs::is_directory(st)) throw ContentError(name + ": is a directory, not a content file");
    if (!fs::is_regular_file(st))
        throw ContentError(name + ": is not a regular file (a device, a pipe or a socket)");
    const std::uintmax_t size = fs::file_size(name, ec);
    if (ec) throw ContentError(name + ": cannot be read (" + ec.message() + ")");
    if (size > kMaxContentFileBytes)
        throw ContentError(name + ": " + std::to_string(size) +
                           " bytes, more than a content file may hold (" +
                           std::to_string(kMaxContentFileBytes) + ")");
    std::ifstream in(name, std::ios::binary);
    if (!in) throw ContentError(name + ": cannot be read");
    // Read no more than the limit even if the file grows meanwhile. The buffer
    // starts at the size seen and grows only if the file did: one of the
    // limit's size for every file was zeroed and faulted in on each start.
    const size_t limit = static_cast<size_t>(kMaxContentFileBytes) + 1;
    // The spare byte lets the first read of an unchanged file run into its end: got stays below
    // text.size() and the loop stops without growing the buffer.
    std::string text(static_cast<size_t>(size) + 1, '\0');
    size_t got = 0;
    while (in && got < text.size()) {
        in.read(text.data() + got, static_cast<std::streamsize>(text.size() - got));
        got += static_cast<size_t>(in.gcount());
        // A full buffer means there may be more to read. It doubles, so 100 bytes become 200,
        // until it reaches limit, where the loop ends.
        if (got == text.size() && text.size() < limit) text.resize(std::min(2 * text.size(), limit), '\0');
    }
    // Reaching the end of the file also sets failbit, so only badbit counts as a read error.
    if (in.bad()) throw ContentError(name + ": cannot be read");
    text.resize(got);
    // limit is one byte above the maximum, so filling that byte proves the file too big without
    // reading the rest.
    if (text.size() > kMaxContentFileBytes)
        throw ContentError(name + ": grew past the size a content file may hold");
    return text;
}

}  // namespace

ContentFile ReadContentFile(const std::string& dir, const std::string& fileName) {
    ContentFile file;
    file.name = dir.empty() ? fileName : (dir.back() == '/' ? dir + fileName : dir + "/" + fileName);
    const std::string text = ReadWholeFile(file.name);
    PathTrackingSax sax(file.root);
    // Strict parsing makes text after the document's end an error. On failure file.root may be
    // half built, but both branches below throw, so it is not returned.
    if (!json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, /*strict=*/true,
                         /*ignore_comments=*/true)) {
        const std::string at = "line " + std::to_string(LineAt(text, sax.position()));
        if (sax.outOfRange())
            Fail(file, sax.path(), sax.message() + " (" + at + "): the number is out of range");
        throw ContentError(file.name + ": not valid JSON (" + at +
                           (sax.path().empty() ? "" : ", in " + sax.path()) + "): " + sax.message());
    }
    if (!file.root.is_object())
        throw ContentError(file.name + ": expected an object at the top, " + Found(file.root));
    return file;
}

// Always throws, and callers rely on it: Value dereferences its iterator and the As functions
// convert straight after their checks. An empty path leaves only the file name in front.
void Fail(const ContentFile& file, const std::string& path, const std::string& what) {
    throw ContentError(file.name + ": " + (path.empty() ? std::string() : path + ": ") + what);
}

// Gives the same form as the parser's paths, such as clubs[2].
std::string ElementPath(const std::string& arrayPath, size_t index) {
    return arrayPath + "[" + std::to_string(index) + "]";
}

std::string AsString(const ContentFile& file, const json& value, const std::string& path) {
    if (!value.is_string()) Fail(file, path, "expected a string, " + Found(value));
    return value.get<std::string>();
}

// 3.0 is refused although it is whole, because the parser stores it as a floating-point number. So
// is a literal too long for 64 bits.
int32_t AsInt(const ContentFile& file, const json& value, const std::string& path) {
    if (!value.is_number_integer()) Fail(file, path, "expected a whole number, " + Found(value));
    // Non-negative literals are stored unsigned and must be compared that way:
    // 18446744073709551615 read as int64_t would become -1 and pass the range test.
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                          : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits)
        Fail(file, path, "the number " + value.dump() + " is out of range (a whole number of 32 bits)");
    return static_cast<int32_t>(value.get<int64_t>());
}

// Whole numbers are accepted too, so 5 gives 5.0f.
float AsFloat(const ContentFile& file, const json& value, const std::string& path) {
    if (!value.is_number()) Fail(file, path, "expected a number, " + Found(value));
    const double v = value.get<double>();
    // Checked as a double, before narrowing: 1e39 fits a double but not a float. The negated
    // comparison also refuses NaN.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
        Fail(file, path, "the number " + value.dump() + " is out of range");
    return static_cast<float>(v);
}

bool AsBool(const ContentFile& file, const json& value, const std::string& path) {
    if (!value.is_boolean()) Fail(file, path, "expected true or false, " + Found(value));
    return value.get<bool>();
}

ObjectReader::ObjectReader(const ContentFile& file, const json& value, std::string path)
    : file_(file), value_(value), path_(std::move(path)) {
    // The qualified name is needed because the member Fail, which takes a key, hides the free
    // function.
    if (!value_.is_object()) content::Fail(file_, path_, "expected an object, " + Found(value_));
}

std::string ObjectReader::PathOf(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

// Testing a key does not record it as read, so a field that is only tested still fails in Finish.
bool ObjectReader::Has(const std::string& key) const { return value_.contains(key); }

// An empty key blames the object itself rather than one of its fields.
void ObjectReader::Fail(const std::string& key, const std::string& what) const {
    content::Fail(file_, key.empty() ? path_ : PathOf(key), what);
}

// The typed getters all come through here, which is what makes the record in read_ complete. The
// returned reference points into value_.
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
    // Both bounds are allowed values.
    if (v < lo || v > hi)
        Fail(key, std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

float ObjectReader::Float(const std::string& key) { return AsFloat(file_, Value(key), PathOf(key)); }

float ObjectReader::FloatInRange(const std::string& key, float lo, float hi) {
    const float v = Float(key);
    if (!(v >= lo && v <= hi))
        Fail(key, std::to_string(v) + " is not from " + std::to_string(lo) + " to " + std::to_string(hi));
    return v;
}

const json& ObjectReader::Array(const std::string& key) {
    const json& v = Value(key);
    if (!v.is_array()) Fail(key, "expected an array, " + Found(v));
    return v;
}

// The nested reader keeps its own record of keys, so it needs its own Finish; this one only learns
// that key was read.
ObjectReader ObjectReader::Object(const std::string& key) {
    return ObjectReader(file_, Value(key), PathOf(key));
}

// The fallback covers an absent key only. A field that is present with null or another type still
// throws.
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

// The fallback is returned unconverted, so it must already be in display form. Unlike the required
// version, this one accepts an empty string from the file.
std::string ObjectReader::DisplayText(const std::string& key, const std::string& fallback) {
    return Has(key) ? DisplayFormOf(key, String(key)) : fallback;
}

// Throws at the first key that was not looked up. This catches a misspelt optional field, which
// would otherwise quietly take its fallback.
void ObjectReader::Finish() const {
    for (const auto& [key, unused] : value_.items())
        if (!read_.count(key)) Fail(key, "unknown field");
}

}  // namespace ScriptableObjects::content
