// The store loader: a saved progress with a cup in play, its rows changed in
// value and type (integers at the edges, text, floats, blobs, NULLs, 64-bit
// integers) or its file's bytes damaged, then opened and loaded as the menu
// does. Whatever the file holds, the loaded progress is one the screens can
// show, a save and a second load agree with the first, and a damaged file is
// moved aside rather than lost.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "data/ContentLoader.h"
#include "data/DataStorage.h"
#include "data/LeagueControl_OfflineCup.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;
using namespace ScriptableObjects;

namespace toop::fuzz {

namespace {

// A type of its own, so that the variant can tell a blob from text, which also sits in a
// std::string.
struct Blob {
    std::string bytes;
};
// Stands for a row that exists with a NULL value. A missing row is expressed by erasing the key
// instead.
struct Null {};
using RowValue = std::variant<int64_t, double, std::string, Blob, Null>;
using Rows = std::map<std::string, RowValue>;

// Progress and a cup as the game wires them.
struct Install {
    // The constructor hands out pointers to these members, so an Install must stay where it was
    // built: a copy would point into the first one. Members are destroyed in reverse order, so the
    // log, store and random outlive the storage and cup that point at them.
    engine::Log log;
    engine::Random random{7};
    engine::KeyValueStore store;
    DataStorage storage;
    GameplayData gameplay;
    LeagueControl_OfflineCup cup;

    // The contents are borrowed, not owned. Every Install of the target works on the same Contents
    // object, which must outlive it.
    explicit Install(Contents& contents) {
        log.echo = false;
        storage.m_Contents = &contents;
        storage.m_Store = &store;
        storage.m_Log = &log;
        cup.m_DataStorage = &storage;
        cup.m_GameplayData = &gameplay;
        cup.m_Store = &store;
        cup.m_Log = &log;
        cup.m_Random = &random;
    }
    void Load() {
        storage.LoadData();
        cup.LoadData();
    }
};

// Builds a fresh store file holding exactly these rows. The old file goes first, or CREATE TABLE
// would fail on the existing table. The value column has no declared type, so SQLite keeps what is
// bound: text "1" stays text and 1.0 stays real, where an INTEGER column would turn both into the
// integer 1.
bool WriteRows(const std::string& path, const Rows& rows) {
    fs::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    sqlite3_exec(db, "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value); BEGIN;", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO entries(key, value) VALUES(?, ?)", -1, &st, nullptr);
    for (const auto& [key, value] : rows) {
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes at the bind.
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int64_t>(&value))
            sqlite3_bind_int64(st, 2, *i);
        else if (auto* d = std::get_if<double>(&value))
            sqlite3_bind_double(st, 2, *d);
        else if (auto* s = std::get_if<std::string>(&value))
            sqlite3_bind_text(st, 2, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else if (auto* b = std::get_if<Blob>(&value))
            sqlite3_bind_blob(st, 2, b->bytes.data(), static_cast<int>(b->bytes.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(st, 2);
        sqlite3_step(st);
        // A stepped statement refuses new bindings until it is reset. Old bindings survive a
        // reset, which does no harm as both parameters are bound again for each row.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return true;
}

// Gives the rows as text for a report, one per line, with the type marked where the value alone
// would mislead: integer 1 prints as "1", the real as "1.000000 (real)". A blob's bytes are not
// shown.
std::string Describe(const Rows& rows) {
    std::string out;
    for (const auto& [key, value] : rows) {
        out += key + " = ";
        if (auto* i = std::get_if<int64_t>(&value))
            out += std::to_string(*i);
        else if (auto* d = std::get_if<double>(&value))
            out += std::to_string(*d) + " (real)";
        else if (auto* s = std::get_if<std::string>(&value))
            out += "'" + *s + "' (text)";
        else if (std::holds_alternative<Blob>(value))
            out += "(blob)";
        else
            out += "NULL";
        out += "\n";
    }
    return out;
}

// Setup prepares one good store as rows and as file bytes. Each RunOne damages a copy of one or
// the other, writes it to path_ and lets Check load it twice.
class StoreTarget : public FuzzTarget {
public:
    // The base store is made by the game's own save code, then read back with plain SQLite, so the
    // keys are the ones the game really writes. Must run before RunOne, which picks from keys_ and
    // base_.
    void Setup(const std::string& workDir) override {
        dir_ = fs::path(workDir) / "data";
        fs::create_directories(dir_);
        path_ = engine::KeyValueStore::PathInDirectory(dir_.string());
        GameplayData g;
        UITextContents t;
        UIGraphicContents p;
        LoadContent((fs::path(TOOP_SOURCE_DIR) / "content").string(), contents_, g, t, p);
        // A played install: coins, a bought footballer, a level, powers, a cup in its semi-finals.
        fs::remove(path_);
        {
            // The inner scope destroys this Install before the file is opened again through SQLite
            // directly.
            Install a(contents_);
            a.store.Open(path_, a.log);
            a.Load();
            a.storage.Coins = 1234;
            contents_.m_Players[6]->m_Unlocked = true;
            contents_.m_Players[6]->m_ItemLevel = 3;
            (*a.storage.PowerCounts)[2] = 4;
            a.cup.m_PlayerTeamID = 5;
            a.cup.m_HaveSavedData = true;
            a.cup.CreateLeague();
            a.cup.CalculateNextLevel();
            a.storage.SaveData();
            a.cup.SaveData();
        }
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // Each value is taken as a 64-bit integer, so the base holds integers alone. Other
            // types come in only through the edits in RunOne.
            base_[key] = static_cast<int64_t>(sqlite3_column_int64(st, 1));
            keys_.push_back(key);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        // The file is written again by WriteRows before its bytes are kept, so byte damage and row
        // edits start from the same rows in the same table layout.
        WriteRows(path_, base_);
        baseFile_ = ReadFile(path_);
    }

    Outcome RunOne(Mutator& m) override {
        // Files from the previous run must go: a damaged copy left behind would satisfy the search
        // in Check for this run's copy.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        // About one run in eight damages raw bytes. The rest edit rows in a file that is still
        // valid SQLite.
        const bool damageBytes = m.OneIn(8);
        Rows rows = base_;
        if (damageBytes) {
            input_ = m.MutateBytes(baseFile_, {}, 6);
            std::ofstream(path_, std::ios::binary) << input_;
        } else {
            // From 1 to 6 edits. Two may hit the same key, in which case the later one wins.
            const size_t edits = 1 + m.Below(6);
            for (size_t e = 0; e < edits; ++e) {
                std::string key = keys_[m.Below(keys_.size())];
                if (m.OneIn(10))
                    key += std::to_string(m.Below(100));  // a key of the family past the catalogue
                switch (m.Below(9)) {
                    case 0:
                        rows.erase(key);
                        break;
                    case 1:
                        // Text that reads as a number and text that does not.
                        rows[key] = std::string(m.OneIn(2) ? "1" : "lots");
                        break;
                    case 2:
                        rows[key] = 1.0;
                        break;
                    case 3:
                        rows[key] = Blob{"\x01\x02"};
                        break;
                    case 4:
                        rows[key] = Null{};
                        break;
                    case 5:
                        // The shift runs from 31 to 62. The smallest result, 2147483648, is one
                        // more than a 32-bit integer holds, and the largest, 2 to the 62nd, is
                        // still positive in 64 bits.
                        rows[key] = static_cast<int64_t>(1) << (31 + m.Below(32));
                        break;
                    case 6:
                        rows[key] = static_cast<int64_t>(m.OneIn(2) ? INT32_MIN : INT32_MAX);
                        break;
                    case 7:
                        // Small values from 0 down to -19, which cover negative counts and
                        // indices.
                        rows[key] = -static_cast<int64_t>(m.Below(20));
                        break;
                    default:
                        // Plausible values from 0 to 39, which may still lie past the end of a
                        // short list or above a highest level.
                        rows[key] = static_cast<int64_t>(m.Below(40));
                        break;
                }
            }
            WriteRows(path_, rows);
            // Set before Check runs, so the rows can be reported for whatever it finds.
            input_ = Describe(rows);
        }
        return Check(damageBytes);
    }

    const std::string& lastInput() const override { return input_; }

private:
    // A file that is missing or cannot be opened gives an empty string, and Check relies on that
    // when it looks for the store.
    static std::string ReadFile(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // What every screen relies on after a load.
    std::string Unsound(const Install& a) const {
        // Returns the first rule broken, or an empty string when all hold. Pointers are tested
        // before sizes, and sizes before elements, so the check itself does not trip over a bad
        // load.
        const DataStorage& s = a.storage;
        if (s.Coins < 0) return "negative balance " + std::to_string(s.Coins);
        if (!s.m_PlayersSavedNumber || s.m_PlayersSavedNumber->size() != 4) return "a squad without 4 places";
        for (int32_t p : *s.m_PlayersSavedNumber)
            if (p < 0 || p >= static_cast<int32_t>(contents_.m_Players.size()))
                return "squad place naming footballer " + std::to_string(p);
        if (!s.PowerCounts || s.PowerCounts->size() != 5) return "power stock without 5 slots";
        for (int32_t n : *s.PowerCounts)
            if (n < 0) return "negative power stock";
        for (const auto& p : contents_.m_Players)
            if (p->m_ItemLevel < 0 || p->m_ItemLevel > 4)
                return "footballer level " + std::to_string(p->m_ItemLevel);
        if (s.m_PlayerSavedTeam < 0 || s.m_PlayerSavedTeam >= static_cast<int32_t>(contents_.m_Kits.size()))
            return "cup team naming kit " + std::to_string(s.m_PlayerSavedTeam);
        if (!contents_.m_Balls[0]->m_Unlocked || !contents_.m_Stadiums[0]->m_Unlocked ||
            !contents_.m_Floors[0]->m_Unlocked)
            return "element 0 not owned";
        const LeagueControl_OfflineCup& c = a.cup;
        // The level and entries are judged only when a cup is in play. Without one their values
        // are ignored, here and in the comparison in Check.
        if (c.m_HaveSavedData) {
            if (c.m_Level < 0 || c.m_Level > 3) return "cup level " + std::to_string(c.m_Level);
            for (const LeagueTeamData& t : c.m_Teams1)
                if (t.m_TeamNum < 0 || t.m_TeamNum >= static_cast<int32_t>(contents_.m_Kits.size()))
                    return "cup entry naming kit " + std::to_string(t.m_TeamNum);
        }
        return "";
    }

    // The first load may correct damaged values, so its result is not compared with the rows
    // written. What counts is that it is sound and that saving it and loading again gives the same
    // balance and cup.
    Outcome Check(bool damageBytes) {
        int32_t coins = 0, level = 0;
        bool cup = false;
        {
            Install a(contents_);
            a.store.Open(path_, a.log);
            a.Load();
            if (std::string why = Unsound(a); !why.empty())
                return {Outcome::Kind::Finding, "first load: " + why};
            // Copied out because the first Install ends with this scope, before the second opens
            // the same file.
            coins = a.storage.Coins;
            cup = a.cup.m_HaveSavedData;
            level = a.cup.m_Level;
            a.storage.SaveData();
            a.cup.SaveData();
        }
        Install b(contents_);
        b.store.Open(path_, b.log);
        b.Load();
        if (std::string why = Unsound(b); !why.empty())
            return {Outcome::Kind::Finding, "after a save: " + why};
        if (b.storage.Coins != coins) {
            std::string lines;
            // The second load's log goes into the finding, to show what the loader said about the
            // rows.
            for (const auto& l : b.log.All()) lines += "\n  " + l;
            return {Outcome::Kind::Finding, "balance " + std::to_string(coins) + " saved, " +
                                                std::to_string(b.storage.Coins) + " loaded back" + lines};
        }
        if (b.cup.m_HaveSavedData != cup || (cup && b.cup.m_Level != level))
            return {Outcome::Kind::Finding, "the cup changed across a save and a load"};
        if (damageBytes) {
            // A damaged file is kept beside the new one, never deleted.
            bool kept = false;
            // rfind with position 0 matches only at the start of the name, so this is a prefix
            // test.
            for (const auto& e : fs::directory_iterator(dir_))
                kept |= e.path().filename().string().rfind("progress.sqlite.damaged-", 0) == 0;
            // Damage may leave a file that still loads, so a missing copy alone is no finding. It
            // becomes one when the store file is also empty or absent.
            const std::string now = ReadFile(path_);
            if (!kept && now.empty())
                return {Outcome::Kind::Finding, "a damaged store was neither kept nor read"};
        }
        // Runs that ended in a finding above are not counted. The session opens the store as the
        // first Install saved it, not the damaged input.
        if (++loads_ % 300 == 0) {
            const std::string start = RunSession("", "", dir_.string(), "MainMenu", 30);
            if (!start.empty())
                return {Outcome::Kind::Finding, "the menu did not start on this store: " + start};
        }
        return {Outcome::Kind::Accepted, ""};
    }

    fs::path dir_;
    // The store's file inside dir_, named by KeyValueStore so that a session given dir_ finds the
    // same one.
    std::string path_;
    Contents contents_;
    Rows base_;
    // The keys of base_ again as a vector, since a map cannot be indexed by a random number.
    std::vector<std::string> keys_;
    std::string baseFile_;
    std::string input_;
    long loads_ = 0;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeStoreTarget() { return std::make_unique<StoreTarget>(); }

}  // namespace toop::fuzz
