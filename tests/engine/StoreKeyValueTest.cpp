/*
 * Checks that a key-value store kept in an SQLite file holds typed values, writes them only on
 * Flush and survives a bad file. Most tests follow one path: open, change, flush, open again on
 * the same path, then compare what was read back. Helpers reach the same file from outside through
 * raw bytes or SQL, to plant damage or foreign rows that the store itself would not write. A
 * captured log shows what the store reported. The last test covers where the file is placed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

using engine::KeyValueStore;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that damaged files can be compared byte for byte. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// function returns.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a file directly, as an outside tool would.
void RawSql(const std::string& path, const std::string& sql) {
    // Each call opens and closes its own connection, so the next call reads the schema afresh from
    // the file. The key index case below depends on this after it edits sqlite_master.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    // SQLite allocates the message, so it must be released with sqlite3_free, which accepts null
    // when there was no error.
    sqlite3_free(err);
    sqlite3_close(db);
}

// The first line of PRAGMA quick_check or integrity_check on a file.
std::string PragmaVerdict(const std::string& path, const std::string& pragma) {
    sqlite3* db = nullptr;
    // GoogleTest's fatal assertions need a void function, so failures here come back as text that
    // differs from "ok".
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return "cannot open";
    sqlite3_stmt* st = nullptr;
    std::string verdict = "no answer";
    // The text belongs to the statement and dies with it, so it is copied into verdict before the
    // finalize below.
    if (sqlite3_prepare_v2(db, ("PRAGMA " + pragma).c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // The statement must go before the connection, because sqlite3_close refuses to close while
    // one is still open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return verdict;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable array, not a string
        // literal.
        char tmpl[] = "/tmp/toop-store-XXXXXX";
        dir = mkdtemp(tmpl);
        path = dir + "/progress.sqlite";
        log.echo = false;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int LinesContaining(const std::string& text) const {
        int n = 0;
        for (const auto& l : log.All()) n += l.find(text) != std::string::npos;
        return n;
    }

    std::string dir, path;
    engine::Log log;
};

// A getter returns the stored value only when the type matches. "i" holds the integer -7, so
// GetFloat with default 9 gives 9 and GetString gives "def".
TEST_F(StoreTest, ValuesAreTypedBeforeFlushAndAfterReopen) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, log));
    store.SetInt("i", -7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    // The first pass reads pending values and ends with a flush and a reopen, so the second pass
    // makes the same checks on what came from the file. The second flush has nothing to write and
    // must still succeed.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "unflushed" : "reopened");
        EXPECT_EQ(store.GetInt("i", 99), -7);
        EXPECT_EQ(store.GetFloat("i", 9.0f), 9.0f);
        EXPECT_EQ(store.GetString("i", "def"), "def");
        EXPECT_EQ(store.GetFloat("f", 0), 2.5f);
        EXPECT_EQ(store.GetInt("f", 99), 99);
        EXPECT_EQ(store.GetString("s", ""), "text");
        EXPECT_EQ(store.GetInt("s", 99), 99);
        EXPECT_EQ(store.GetInt("absent", 5), 5);
        EXPECT_FALSE(store.HasKey("absent"));
        EXPECT_TRUE(store.HasKey("s"));
        ASSERT_TRUE(store.Flush());
        ASSERT_TRUE(store.Open(path, log));
    }
    // A write changes the type as well as the value.
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetInt("i", 3), 3);
}

// The inner scope destroys the store with a write and a delete pending. Neither may reach the
// file, so "kept" is still 1 afterwards and "dropped" is absent.
TEST_F(StoreTest, NothingReachesTheFileBeforeFlush) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path, log));
        store.SetInt("kept", 1);
        ASSERT_TRUE(store.Flush());
        store.SetInt("dropped", 2);
        store.DeleteKey("kept");
        EXPECT_TRUE(store.HasUnflushedChanges());
    }  // closed without a flush
    KeyValueStore again;
    ASSERT_TRUE(again.Open(path, log));
    EXPECT_EQ(again.GetInt("kept", 0), 1);
    EXPECT_FALSE(again.HasKey("dropped"));
}

TEST_F(StoreTest, DeletesPersist) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, log));
    for (const char* k : {"a", "b", "c"}) store.SetInt(k, 1);
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("a");
    ASSERT_TRUE(store.Flush());
    ASSERT_TRUE(store.Open(path, log));
    // The lists are compared whole, so the order in which Keys returns them counts too.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"b", "c"}));

    // DeleteAll and a write in the same flush: only the write survives.
    store.DeleteAll();
    store.SetInt("d", 4);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"d"}));
    ASSERT_TRUE(store.Flush());
    ASSERT_TRUE(store.Open(path, log));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"d"}));
}

// Keys and values must be bound as data with their full length, never pasted into SQL or cut at a
// nul. The empty string has to work as a key as well.
TEST_F(StoreTest, KeysAndValuesAreStoredVerbatim) {
    const std::vector<std::string> texts = {"x'); DROP TABLE entries; --",  "\"quoted\"", "", "مربی تیم",
                                            std::string("nul\0inside", 10), "%s %n ?1"};
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, log));
    for (size_t i = 0; i < texts.size(); ++i) {
        store.SetString(texts[i], texts[i]);
        // The "n" prefix gives each text a second key that holds an integer, so six texts make
        // twelve distinct keys.
        store.SetInt("n" + texts[i], static_cast<int32_t>(i));
    }
    ASSERT_TRUE(store.Flush());
    ASSERT_TRUE(store.Open(path, log));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(store.GetString(texts[i], "?"), texts[i]);
        EXPECT_EQ(store.GetInt("n" + texts[i], -1), static_cast<int32_t>(i));
    }
    EXPECT_EQ(store.Keys().size(), 2 * texts.size());
}

TEST_F(StoreTest, FailedFlushKeepsTheChangesPending) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, log));
    store.SetInt("a", 1);
    // Another process holds the write lock for longer than the store waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // An exclusive transaction blocks the store's write until the rollback below, so Flush has to
    // give up and return false.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(LinesContaining("KeyValueStore: could not write"), 1);
    EXPECT_TRUE(store.HasUnflushedChanges());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing is set again before this retry, so the value can only come from the changes kept
    // after the failure.
    EXPECT_TRUE(store.Flush());
    ASSERT_TRUE(store.Open(path, log));
    EXPECT_EQ(store.GetInt("a", 0), 1);
}

TEST_F(StoreTest, UnopenableFileRunsInMemoryAndLeavesTheFileAlone) {
    // An ordinary file stands where a directory is needed, so no database can be opened beneath
    // it.
    WriteFile(dir + "/plain", "not a directory");
    KeyValueStore store;
    EXPECT_FALSE(store.Open(dir + "/plain/progress.sqlite", log));
    EXPECT_EQ(LinesContaining("KeyValueStore: cannot open"), 1);
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a", 0), 3);
    // Without a file behind it the store still answers reads, but Flush must not claim that
    // anything was saved.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadFile(dir + "/plain"), "not a directory");
}

// A stored value of a type the store never writes reads as the default and
// stays in the file; it does not make the file count as damaged.
TEST_F(StoreTest, ForeignValueTypesReadAsDefault) {
    {
        // The store runs first so that the entries table exists for the inserts below.
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path, log));
        store.SetInt("good", 1);
        ASSERT_TRUE(store.Flush());
    }
    RawSql(
        path,
        "INSERT INTO entries VALUES ('blob', x'0102'), ('null', NULL), ('huge', 9000000000), ('real', 1.5)");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, log));
    EXPECT_EQ(store.GetInt("blob", -1), -1);
    EXPECT_EQ(store.GetInt("null", -1), -1);
    // 9000000000 is beyond the int32_t maximum of 2147483647, so it reads as the default instead
    // of being cut to its low bits.
    EXPECT_EQ(store.GetInt("huge", -1), -1);
    EXPECT_EQ(store.GetFloat("real", 0), 1.5f);
    EXPECT_EQ(store.GetInt("good", 0), 1);
    // The blob, the null and the huge number log one line each. The real 1.5 is a type the store
    // uses, so it logs nothing.
    EXPECT_EQ(LinesContaining("reads as default"), 3);
    EXPECT_EQ(LinesContaining("damaged"), 0);
    EXPECT_TRUE(fs::exists(path));
}

// One way to ruin a store file. The path is free when spoil runs, and spoil must leave a file
// there, whether a real store made worse or something else entirely.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> spoil;
};

// Builds a real store of many pages, then lets the case spoil it.
void MakeStoreFile(const std::string& path, int keys) {
    // A separate log keeps anything said while building out of the fixture's log, where the damage
    // test expects exactly one line.
    engine::Log quiet;
    quiet.echo = false;
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, quiet));
    // Each value is one letter repeated 40 times, cycling through the alphabet: key 27 gets 'b',
    // since 27 % 26 is 1.
    for (int i = 0; i < keys; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
    ASSERT_TRUE(store.Flush());
}

// Whatever the damage, Open succeeds with an empty store, the old bytes stay under a new name, and
// one log line says where they went.
TEST_F(StoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    const DamageCase cases[] = {
        {"not a database", [](const std::string& p) { WriteFile(p, std::string(3000, 'x')); }},
        {"truncated",
         [](const std::string& p) {
             MakeStoreFile(p, 2000);
             // The extra 100 bytes keep the cut off a page boundary, so the file ends in the
             // middle of a page.
             fs::resize_file(p, fs::file_size(p) / 2 + 100);
         }},
        {"spoilt pages",
         [](const std::string& p) {
             MakeStoreFile(p, 2000);
             std::string bytes = ReadFile(p);
             // Overwrites bytes 12288 to 24575 and leaves the start alone, so the file still has
             // its database header and the damage lies deeper in.
             for (size_t i = 4096 * 3; i < 4096 * 6 && i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(i * 7);
             WriteFile(p, bytes);
         }},
        {"table of the wrong shape",
         [](const std::string& p) {
             RawSql(p, "CREATE TABLE entries (key TEXT PRIMARY KEY, kind INTEGER, value)");
         }},
        {"someone else's database", [](const std::string& p) { RawSql(p, "CREATE TABLE scores (a, b)"); }},
        // Readable rows but a key index that lacks some: a quick check passes it,
        // and the first save over it would spread the damage to the table.
        {"key index missing rows",
         [](const std::string& p) {
             MakeStoreFile(p, 50);
             // Notes the index's root page in a helper table, then removes the index from the
             // schema and the primary key from the table's definition. The index pages themselves
             // stay in the file.
             RawSql(
                 p,
                 "CREATE TABLE keep AS SELECT rootpage FROM sqlite_master WHERE name = "
                 "'sqlite_autoindex_entries_1'; PRAGMA writable_schema = ON; DELETE FROM sqlite_master WHERE "
                 "name = 'sqlite_autoindex_entries_1'; UPDATE sqlite_master SET sql = 'CREATE TABLE "
                 "entries(key TEXT NOT NULL, value)' WHERE name = 'entries';");
             // With the index hidden, these two rows go into the table alone.
             RawSql(p, "INSERT INTO entries VALUES ('late1', 1), ('late2', 2);");
             // Restores the definition and points the index at its old root page. The index now
             // knows 50 keys while the table holds 52 rows.
             RawSql(
                 p,
                 "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE entries(key TEXT "
                 "PRIMARY KEY NOT NULL, value)' WHERE name = 'entries'; INSERT INTO sqlite_master VALUES "
                 "('index', 'sqlite_autoindex_entries_1', 'entries', (SELECT rootpage FROM keep), NULL);");
             RawSql(p, "DROP TABLE keep;");
             // Proves that the case is the intended one: the quick check does not compare index
             // contents with the table, but the full check does.
             EXPECT_EQ(PragmaVerdict(p, "quick_check"), "ok");
             EXPECT_NE(PragmaVerdict(p, "integrity_check"), "ok");
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A new log drops the previous case's lines, and echo has to be turned off again because
        // it belongs to the log.
        log = engine::Log();
        log.echo = false;
        c.spoil(path);
        const std::string damaged = ReadFile(path);
        // With the first name taken, the store must go on to ".damaged-2" and not overwrite this
        // file.
        WriteFile(path + ".damaged-1", "an earlier damaged file");

        KeyValueStore store;
        ASSERT_TRUE(store.Open(path, log));
        EXPECT_TRUE(store.Keys().empty());
        // Moved to the first free name, byte for byte; the older one untouched.
        EXPECT_EQ(ReadFile(path + ".damaged-2"), damaged);
        EXPECT_EQ(ReadFile(path + ".damaged-1"), "an earlier damaged file");
        ASSERT_EQ(log.All().size(), 1u);
        EXPECT_EQ(log.All()[0].find('\n'), std::string::npos);
        // rfind starting at position 0 can only match at the very beginning, so this checks the
        // line's prefix.
        EXPECT_EQ(log.All()[0].rfind("KeyValueStore: ", 0), 0u);
        EXPECT_NE(log.All()[0].find(".damaged-2"), std::string::npos);

        // The fresh store works and survives a reopen.
        store.SetInt("after", 1);
        ASSERT_TRUE(store.Flush());
        ASSERT_TRUE(store.Open(path, log));
        EXPECT_EQ(store.GetInt("after", 0), 1);
        // Still the single line from the first open: reopening the fresh store must not report
        // damage again.
        EXPECT_EQ(log.All().size(), 1u);
    }
}

// SQLite treats a file of zero bytes as an empty database, so nothing is moved aside and nothing
// is logged.
TEST_F(StoreTest, EmptyFileIsANewStoreNotDamage) {
    WriteFile(path, "");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, log));
    EXPECT_TRUE(log.All().empty());
    EXPECT_FALSE(fs::exists(path + ".damaged-1"));
}

// Restores one environment variable when it goes out of scope.
class EnvOverride {
public:
    // A null value unsets the variable for the lifetime of the object, which differs from setting
    // it to an empty string.
    EnvOverride(const char* name, const char* value) : name_(name) {
        const char* old = getenv(name);
        had_ = old != nullptr;
        // Copied because the pointer from getenv may stop being valid once the variable is
        // changed.
        if (had_) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    // Tells a variable that was unset from one that was empty, so the destructor restores the
    // right state.
    bool had_ = false;
    std::string old_;
};

TEST_F(StoreTest, DefaultDirectoryFollowsXdgThenHome) {
    struct Case {
        const char* xdg;  // nullptr: unset
        std::string expected;
    } cases[] = {
        {"/XDG", dir + "/xdg/toop/"},
        {"relative/path", dir + "/home/.local/share/toop/"},  // relative values are ignored
        {"", dir + "/home/.local/share/toop/"},
        {nullptr, dir + "/home/.local/share/toop/"},
    };
    EnvOverride home("HOME", (dir + "/home").c_str());
    for (const Case& c : cases) {
        // "/XDG" is a marker for a directory under dir, which is known only at run time. Other
        // values pass through unchanged, and null is kept apart on the next line.
        std::string xdg = c.xdg && std::string(c.xdg) == "/XDG" ? dir + "/xdg" : (c.xdg ? c.xdg : "");
        // Lives for one round, so each case starts from the original environment, while the HOME
        // override above lasts for the whole test.
        EnvOverride env("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
        EXPECT_EQ(KeyValueStore::DefaultDirectory(), c.expected);
        // Asking for the directory must also create it, parents included.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
    EXPECT_EQ(KeyValueStore::PathInDirectory(dir + "/given"), dir + "/given/progress.sqlite");
    EXPECT_TRUE(fs::is_directory(dir + "/given"));
}

}  // namespace
