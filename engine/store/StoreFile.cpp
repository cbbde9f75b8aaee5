#include "engine/store/StoreFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kCreateTable = "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value)";
// No declared type on value: SQLite then keeps each value's own storage class
// (INTEGER, REAL, TEXT), which is how the store keeps its types apart.
constexpr const char* kUpsert = "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)";
constexpr const char* kErase = "DELETE FROM entries WHERE key = ?1";
constexpr int kMaxBadRowsLogged = 5;

void LogLine(Log* log, const std::string& line) {
    if (log) log->Write("KeyValueStore: " + line);
}

std::string Text(sqlite3_stmt* st, int column) {
    const unsigned char* t = sqlite3_column_text(st, column);
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, column))
             : std::string();
}

// Moves from to to without ever replacing an existing file: link() fails on
// an existing name, unlike rename().
bool MoveNoReplace(const std::string& from, const std::string& to, int& err) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    err = errno;
    if (err == EEXIST) return false;
    // File systems without hard links: check, then rename (single-threaded).
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) {
        err = EEXIST;
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    err = errno;
    return false;
}

}  // namespace

StoreFile::~StoreFile() { CloseDb(); }

void StoreFile::CloseDb() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::unique_ptr<StoreFile> StoreFile::Open(const std::string& path, Log* log, StoreValues& values) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    std::unique_ptr<StoreFile> file(new StoreFile());
    std::string reason;
    values.clear();
    OpenResult r = file->TryOpen(path, log, values, reason);
    if (r == OpenResult::Ok) return file;
    file->CloseDb();
    values.clear();
    if (r == OpenResult::Unavailable) {
        LogLine(log, "cannot open " + path + " (" + reason + "); progress is kept in memory only");
        return nullptr;
    }
    std::string error;
    std::string aside = MoveAside(path, error);
    if (aside.empty()) {
        LogLine(log, path + " is damaged (" + reason + ") and could not be moved aside (" + error +
                         "); it is left untouched and progress is kept in memory only");
        return nullptr;
    }
    std::string again;
    if (file->TryOpen(path, log, values, again) != OpenResult::Ok) {
        LogLine(log, path + " is damaged (" + reason + "); moved it to " + aside +
                         " but cannot start a new store (" + again + "); progress is kept in memory only");
        return nullptr;
    }
    LogLine(log, path + " is damaged (" + reason + "); moved it to " + aside + " and started an empty store");
    return file;
}

StoreFile::OpenResult StoreFile::Classify(int code, std::string& reason, const std::string& what) {
    reason = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    int primary = code & 0xff;
    return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? OpenResult::Damaged
                                                                   : OpenResult::Unavailable;
}

StoreFile::OpenResult StoreFile::TryOpen(const std::string& path, Log* log, StoreValues& values,
                                         std::string& reason) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, reason, "open");
    sqlite3_extended_result_codes(db_, 1);
    // Another process holding the file is not damage: wait a little, then give up.
    sqlite3_busy_timeout(db_, 2000);

    // A rollback journal plus synchronous FULL: a commit is on disk when it
    // returns, and a killed writer's hot journal is rolled back by the next
    // opener, so the file holds the whole old or the whole new state.
    for (const char* pragma : {"PRAGMA journal_mode = DELETE", "PRAGMA synchronous = FULL"}) {
        rc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Classify(rc, reason, pragma);
    }

    sqlite3_stmt* check = nullptr;
    // The full check, not the quick one: a key index that lacks rows passes a
    // quick check, and the first save through it would spread the damage into
    // the table. The store is small, so the full check costs next to nothing.
    rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, reason, "integrity_check");
    rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? Text(check, 0) : std::string();
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return Classify(rc, reason, "integrity_check");
    if (verdict != "ok") {
        // The report runs over several lines; the log wants one short one.
        for (char& ch : verdict)
            if (ch == '\n') ch = ' ';
        if (verdict.size() > 160) verdict = verdict.substr(0, 160) + "...";
        reason = "integrity check: " + verdict;
        return OpenResult::Damaged;
    }

    OpenResult shape = CheckShape(reason);
    if (shape != OpenResult::Ok) return shape;
    rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kErase, -1, &erase_, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, reason, "prepare");
    return ReadAll(path, log, values, reason);
}

StoreFile::OpenResult StoreFile::CheckShape(std::string& reason) {
    sqlite3_stmt* st = nullptr;
    int rc =
        sqlite3_prepare_v2(db_, "SELECT name, type, pk FROM pragma_table_info('entries')", -1, &st, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, reason, "table shape");
    int columns = 0;
    bool rightShape = true;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string name = Text(st, 0), type = Text(st, 1);
        int pk = sqlite3_column_int(st, 2);
        bool expected = (columns == 0 && name == "key" && type == "TEXT" && pk == 1) ||
                        (columns == 1 && name == "value" && type.empty() && pk == 0);
        rightShape = rightShape && expected;
        ++columns;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Classify(rc, reason, "table shape");
    if (columns == 2 && rightShape) return OpenResult::Ok;
    if (columns > 0) {
        reason = "table entries has the wrong shape";
        return OpenResult::Damaged;
    }
    // No entries table: a new, empty database gets one; a database holding
    // other tables is someone else's file and must not be written into.
    st = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &st, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, reason, "schema");
    rc = sqlite3_step(st);
    int objects = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return Classify(rc, reason, "schema");
    if (objects > 0) {
        reason = "no entries table, but other tables";
        return OpenResult::Damaged;
    }
    std::string error;
    if (!Exec(kCreateTable, error)) {
        reason = "create table: " + error;
        return OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

StoreFile::OpenResult StoreFile::ReadAll(const std::string& path, Log* log, StoreValues& values,
                                         std::string& reason) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM entries", -1, &st, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, reason, "read");
    int badRows = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key = Text(st, 0);
        bool usable = true;
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(st, 1);
                usable = v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
                if (usable) values[key] = static_cast<int32_t>(v);
                break;
            }
            case SQLITE_FLOAT:
                values[key] = static_cast<float>(sqlite3_column_double(st, 1));
                break;
            case SQLITE_TEXT:
                values[key] = Text(st, 1);
                break;
            default:
                usable = false;
                break;
        }
        // A value the store never writes is left in the file and reads as the
        // caller's default.
        if (!usable && ++badRows <= kMaxBadRowsLogged)
            LogLine(log, path + ": key \"" + key +
                             "\" holds no 32-bit integer, float or string; it reads as default");
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Classify(rc, reason, "read");
    if (badRows > kMaxBadRowsLogged)
        LogLine(log, path + ": " + std::to_string(badRows - kMaxBadRowsLogged) + " more such keys");
    return OpenResult::Ok;
}

bool StoreFile::Exec(const char* sql, std::string& error) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc == SQLITE_OK) return true;
    error = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return false;
}

bool StoreFile::Write(bool clearAll, const StoreValues& values, const std::set<std::string>& keys,
                      std::string& error) {
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    bool ok = !clearAll || Exec("DELETE FROM entries", error);
    for (auto it = keys.begin(); ok && it != keys.end(); ++it) {
        const std::string& key = *it;
        auto found = values.find(key);
        sqlite3_stmt* st = found == values.end() ? erase_ : upsert_;
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (found != values.end()) {
            const StoreValue& v = found->second;
            if (auto* i = std::get_if<int32_t>(&v))
                sqlite3_bind_int(st, 2, *i);
            else if (auto* f = std::get_if<float>(&v))
                sqlite3_bind_double(st, 2, *f);
            else {
                const std::string& s = std::get<std::string>(v);
                sqlite3_bind_text(st, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            error = sqlite3_errmsg(db_);
            ok = false;
        }
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    if (ok && Exec("COMMIT", error)) return true;
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
}

std::string StoreFile::MoveAside(const std::string& path, std::string& error) {
    // The side files belong to the damaged file: a journal left next to a new
    // file would be played into it (or deleted by SQLite).
    static constexpr const char* kSides[] = {"-journal", "-wal", "-shm"};
    for (int n = 1; n < 100000; ++n) {
        std::string aside = path + ".damaged-" + std::to_string(n);
        std::error_code ec;
        bool taken = std::filesystem::exists(aside, ec);
        for (const char* side : kSides) taken = taken || std::filesystem::exists(aside + side, ec);
        if (taken) continue;
        int err = 0;
        if (!MoveNoReplace(path, aside, err)) {
            if (err == EEXIST) continue;
            error = std::strerror(err);
            return "";
        }
        for (const char* side : kSides) {
            if (!std::filesystem::exists(path + side, ec)) continue;
            if (!MoveNoReplace(path + side, aside + side, err)) {
                error = "moved to " + aside + ", but not its side file " + path + side + ": " +
                        std::strerror(err);
                return "";
            }
        }
        return aside;
    }
    error = "no free name";
    return "";
}

}  // namespace engine
