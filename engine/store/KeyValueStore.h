#pragma once
// The persistent key-value store of integers, floats and strings.
//
// Reads and writes work on an in-memory copy; nothing reaches the disk until
// Flush(), which writes every change since the last flush in one SQLite
// transaction, so a process killed at any moment leaves the file holding the
// whole old or the whole new state. A file that turns out damaged is moved
// aside (never deleted) and the store starts empty. When no file could be
// opened the store still works, in memory only, and Flush() reports false.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/store/StoreValue.h"

namespace engine {

class Log;
class StoreFile;

class KeyValueStore {
public:
    // File name of the store inside its data directory.
    static constexpr const char* kFileName = "progress.sqlite";

    KeyValueStore();
    ~KeyValueStore();  // closes without flushing: only Flush() writes
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (or creates) the store file at path and reads it whole. Unflushed
    // changes of a store opened before are dropped. Returns false when the
    // store runs in memory only; the reason is logged.
    bool Open(const std::string& path, Log& log);
    void Close();
    bool IsOpen() const;
    const std::string& path() const { return path_; }

    // Typed reads: a key that is absent or holds another type gives def.
    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    bool HasKey(const std::string& key) const;
    // The stored value of key whatever its type, or nullptr when absent.
    const StoreValue* Find(const std::string& key) const;
    // Every key the reads see, in byte order (for tests and tools).
    std::vector<std::string> Keys() const;

    // A write replaces the key's value and type.
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last flush in one transaction. True when
    // the file now holds exactly what the reads see; on failure the changes
    // stay pending for the next flush.
    bool Flush();
    bool Save() { return Flush(); }
    bool HasUnflushedChanges() const { return clearAll_ || !dirty_.empty(); }
    // The last flush that had changes to write could not write them.
    bool LastFlushFailed() const { return lastFlushFailed_; }

    // One operation's writes in one commit: while a Transaction is open,
    // Flush() writes nothing (it returns true); the outermost one to end
    // flushes once. So a payment and everything it moves (a timer, a counter,
    // the cup) reach the file together or not at all, whoever asks to flush.
    class Transaction {
    public:
        explicit Transaction(KeyValueStore* store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        KeyValueStore* store_;
    };
    bool InTransaction() const { return transactionDepth_ > 0; }

    // $XDG_DATA_HOME/toop/ or ~/.local/share/toop/, created if missing, with
    // a trailing slash. An override (the --data-dir option) replaces it.
    static std::string DefaultDirectory();
    // The store file inside dir (dir is created if missing).
    static std::string PathInDirectory(const std::string& dir);

private:
    void Set(const std::string& key, StoreValue v);
    void LogLine(const std::string& text) const;

    StoreValues values_;           // what reads see, flushed or not
    std::set<std::string> dirty_;  // keys changed since the last flush
    bool clearAll_ = false;        // DeleteAll since the last flush
    std::unique_ptr<StoreFile> file_;
    Log* log_ = nullptr;
    std::string path_;
    bool warnedMemoryOnly_ = false;
    bool lastFlushFailed_ = false;
    int transactionDepth_ = 0;
};

}  // namespace engine
