/*
 * Keeps the whole store in the map values_ and answers reads from it alone; setters change the map
 * and note in dirty_ and clearAll_ what the file still lacks. Flush hands those notes to
 * StoreFile::Write and clears them only once the write succeeds, so a failed flush can be
 * repeated. Open comes first if anything is to persist, since without file_ the same calls work in
 * memory. Open Transaction objects hold Flush back through a shared depth counter.
 */
#include "engine/store/KeyValueStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/store/StoreFile.h"

namespace engine {

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::Open(const std::string& path, Log& log) {
    // Closing first drops the previous store's pending marks, which would otherwise be written
    // into the new file.
    Close();
    // Only the pointer is kept, so the log must outlive later flushes, which still write to it.
    log_ = &log;
    path_ = path;
    file_ = StoreFile::Open(path, log_, values_);
    return file_ != nullptr;
}

void KeyValueStore::Close() {
    // transactionDepth_ is left alone here because Transaction objects still alive will decrement
    // it.
    file_.reset();
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    warnedMemoryOnly_ = false;
}

bool KeyValueStore::IsOpen() const { return file_ != nullptr; }

int32_t KeyValueStore::GetInt(const std::string& key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // The type must match exactly, with no conversion: a key set with SetFloat to 2.0 gives def
    // here.
    auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : def;
}

float KeyValueStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

bool KeyValueStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

// The pointer leads into values_, so it dies when the key is deleted or the store is cleared,
// closed or reopened.
const StoreValue* KeyValueStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void KeyValueStore::Set(const std::string& key, StoreValue v) {
    values_[key] = std::move(v);
    dirty_.insert(key);
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }
// A NaN has no SQLite value (it is written as NULL) and reads back as the
// caller's default after a restart.
void KeyValueStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void KeyValueStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void KeyValueStore::DeleteKey(const std::string& key) {
    // Deleting an absent key marks nothing, so it causes no write.
    if (values_.erase(key)) dirty_.insert(key);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    // Earlier marks are moot once the table is emptied; keys set after this are marked anew and
    // written after the deletion.
    dirty_.clear();
    clearAll_ = true;
}

KeyValueStore::Transaction::Transaction(KeyValueStore* store) : store_(store) {
    if (store_) ++store_->transactionDepth_;
}

KeyValueStore::Transaction::~Transaction() {
    if (!store_) return;
    // The count must drop before the call, since Flush does nothing while it is above zero. The
    // result is lost here, but LastFlushFailed() still tells it.
    if (--store_->transactionDepth_ == 0) store_->Flush();
}

bool KeyValueStore::Flush() {
    if (transactionDepth_ > 0) return true;  // the outermost transaction flushes
    if (!HasUnflushedChanges()) return file_ != nullptr;
    // Assumed failed until the write succeeds, so both early returns below leave the flag set.
    lastFlushFailed_ = true;
    if (!file_) {
        if (!warnedMemoryOnly_) LogLine("no store file is open; changes are kept in memory only");
        warnedMemoryOnly_ = true;
        return false;
    }
    std::string error;
    if (!file_->Write(clearAll_, values_, dirty_, error)) {
        LogLine("could not write " + path_ + " (" + error + "); the changes stay pending");
        return false;
    }
    dirty_.clear();
    clearAll_ = false;
    lastFlushFailed_ = false;
    return true;
}

void KeyValueStore::LogLine(const std::string& text) const {
    if (log_) log_->Write("KeyValueStore: " + text);
}

std::string KeyValueStore::DefaultDirectory() {
    std::filesystem::path dir;
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') {
        dir = std::filesystem::path(xdg) / "toop";
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : nullptr;
        }
        dir = home && *home ? std::filesystem::path(home) / ".local" / "share" / "toop"
                            : std::filesystem::current_path() / "toop-data";
    }
    // With an error code a failure does not throw; the path is returned anyway.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string s = dir.string();
    if (s.back() != '/') s += '/';
    return s;
}

std::string KeyValueStore::PathInDirectory(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return (std::filesystem::path(dir) / kFileName).string();
}

}  // namespace engine

namespace engine {

std::string DescribeStoreValue(const StoreValue& value) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) return "an integer (" + std::to_string(*i) + ")";
    if (const float* f = std::get_if<float>(&value)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(*f));
        return std::string("a real (") + buf + ")";
    }
    const std::string& text = std::get<std::string>(value);
    constexpr size_t kShown = 40;
    std::string shown;
    // Unsigned, so that bytes from 0x80 up are not negative and mistaken for control characters. A
    // 45-byte text shows its first 40 bytes and then "...".
    for (unsigned char c : text.substr(0, kShown))
        shown += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
    return "a text ('" + shown + (text.size() > kShown ? "...')" : "')");
}

}  // namespace engine
