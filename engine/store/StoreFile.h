#pragma once
// The SQLite file behind a KeyValueStore: opening with damage checks, moving a
// damaged file aside, and writing a batch of changes in one transaction.
#include <memory>
#include <set>
#include <string>

#include "engine/store/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

class StoreFile {
public:
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Opens or creates the file at path and reads every entry into values.
    // A damaged file is moved aside and a fresh one started (one log line).
    // Returns nullptr, with a log line, when no usable file could be opened;
    // the file on disk is then left exactly as it was.
    static std::unique_ptr<StoreFile> Open(const std::string& path, Log* log, StoreValues& values);

    // Writes the listed keys (absent from values: deleted), after deleting
    // every entry when clearAll, all in one transaction. On failure nothing
    // of it is written and error says why.
    bool Write(bool clearAll, const StoreValues& values, const std::set<std::string>& keys,
               std::string& error);

    // Moves path (and its SQLite side files) to path + ".damaged-<n>" with
    // the first n not taken, never replacing an existing file. Returns the new
    // name, or an empty string when it could not be moved.
    static std::string MoveAside(const std::string& path, std::string& error);

private:
    StoreFile() = default;
    enum class OpenResult { Ok, Damaged, Unavailable };
    OpenResult TryOpen(const std::string& path, Log* log, StoreValues& values, std::string& reason);
    OpenResult CheckShape(std::string& reason);
    OpenResult ReadAll(const std::string& path, Log* log, StoreValues& values, std::string& reason);
    OpenResult Classify(int code, std::string& reason, const std::string& what);
    bool Exec(const char* sql, std::string& error);
    void CloseDb();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

}  // namespace engine
