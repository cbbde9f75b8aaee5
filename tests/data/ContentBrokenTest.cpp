// Content with one fault each: the load fails with an error that names the file
// and the field, and leaves the assets it was given as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "data/ContentLoader.h"

using namespace ScriptableObjects;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Damages a private copy of the content and compares the load's answer with the expected error
// text. The fixture copies three JSON files into its own folder, a test edits them as parsed JSON
// or as raw text, and LoadError turns the thrown ContentError into a string. Faults that an edit
// of parsed JSON can express are rows of kCases, walked by one test that restores the files before
// each row; special files, bad syntax and extreme numbers are built in separate tests. The rows
// address the shipped content by index, so they depend on its order and counts.
const fs::path kShipped = fs::path(TOOP_SOURCE_DIR) / "content";

// A copy of the shipped content in a fresh temporary folder, to break one thing in.
class BrokenContent : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and
        // not a literal.
        std::string pattern = (fs::temp_directory_path() / "toop-content-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // Set only once the folder exists: if mkdtemp fails, TearDown still runs, and then gets an
        // empty path instead of the pattern.
        dir = pattern;
        for (const char* name : {"catalogue.json", "messages.json", "gameplay.json"})
            fs::copy_file(kShipped / name, dir / name);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Throws on text that is not plain JSON, comments included, so a test must restore a file it
    // wrote as raw text before reading it back.
    json Read(const std::string& name) { return json::parse(std::ifstream(dir / name)); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. The dump has sorted keys, whatever their order in the shipped file.
    void Write(const std::string& name, const json& j) { std::ofstream(dir / name) << j.dump(2); }
    // For text that a json value cannot produce, such as broken syntax, a comment or 1e400.
    void WriteText(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    // The load error, or "" when it loaded.
    std::string LoadError() {
        // Fresh assets for each call, so nothing from an earlier load can affect the result.
        Contents c;
        GameplayData g;
        UITextContents t;
        UIGraphicContents p;
        try {
            LoadContent(dir.string(), c, g, t, p);
        } catch (const ContentError& e) {
            // Only ContentError becomes text. An exception of another type leaves the function and
            // fails the running test.
            return e.what();
        }
        return "";
    }

    fs::path dir;
};

// The first n elements as a new array. n must not exceed the array's size, because the end
// iterator is not checked.
json Truncated(const json& array, size_t n) {
    return json(std::vector<json>(array.begin(), array.begin() + n));
}

// One row of the table: breakIt receives the root of the parsed file and edits it in place, and
// what labels the row in a failure message.
struct BrokenCase {
    const char* what;
    const char* file;
    std::function<void(json&)> breakIt;
    const char* expected;  // the error from the field path on
};

// Several expected texts contain counts of the shipped content: index 48 outside 0..47 means 48
// footballers, ball index 4 outside 0..3 means 4 balls, and 0..2 means 3 stadiums. Adding or
// reordering content can require changes here. Indexing a json object with an absent key creates
// it, so after a field is renamed in the content, a row would add the old name instead of changing
// a value.
const BrokenCase kCases[] = {
    {"missing field", "catalogue.json", [](json& j) { j["m_Players"][5].erase("m_SkinTexture"); },
     "m_Players[5].m_SkinTexture: missing"},
    {"wrong type", "catalogue.json", [](json& j) { j["m_Balls"][1]["m_PriceInCoin"] = "150"; },
     "m_Balls[1].m_PriceInCoin: expected a whole number, found string"},
    {"fraction where a whole number belongs", "catalogue.json",
     [](json& j) { j["m_Achievements"][2]["CounterMax"] = 2.5; },
     "m_Achievements[2].CounterMax: expected a whole number, found 2.5"},
    {"kit with an unknown default footballer", "catalogue.json",
     [](json& j) { j["m_Kits"][3]["m_DefaultPlayers"][2] = "x"; },
     "m_Kits[3].m_DefaultPlayers[2]: no footballer \"x\""},
    {"kit with three default footballers", "catalogue.json",
     [](json& j) { j["m_Kits"][0]["m_DefaultPlayers"].erase(3); },
     "m_Kits[0].m_DefaultPlayers: expected 4 footballers, found 3"},
    {"kit naming one footballer twice", "catalogue.json",
     [](json& j) { j["m_Kits"][1]["m_DefaultPlayers"][3] = j["m_Kits"][1]["m_DefaultPlayers"][0]; },
     "m_Kits[1].m_DefaultPlayers[3]: footballer \"p_sina_kooshanfar\" is listed twice"},
    {"8 clubs", "catalogue.json", [](json& j) { j["m_Kits"] = Truncated(j["m_Kits"], 8); },
     "m_Kits: 8 clubs, at least 9 are needed"},
    {"3 footballers", "catalogue.json",
     [](json& j) {
         // Keeps elements 0 to 2, one fewer than the minimum of 4.
         j["m_Players"] = json::array({j["m_Players"][0], j["m_Players"][1], j["m_Players"][2]});
         // Kits refer to footballers by id, and references to the removed ones could be reported
         // instead. An empty list is below the minimum of 9 clubs too, so the row also relies on
         // the footballer count being reported first.
         j["m_Kits"] = json::array();
     },
     "m_Players: 3 footballers, at least 4 are needed"},
    {"no stadium", "catalogue.json", [](json& j) { j["m_Stadiums"] = json::array(); },
     "m_Stadiums: 0 stadiums, at least 1 are needed"},
    {"first ball not owned", "catalogue.json", [](json& j) { j["m_Balls"][0]["m_Unlocked"] = false; },
     "m_Balls[0].m_Unlocked: element 0 must be owned"},
    {"two footballers with one id", "catalogue.json",
     [](json& j) { j["m_Players"][7]["id"] = j["m_Players"][2]["id"]; },
     "m_Players[7].id: footballer \"p_kian_mehrpour\" is listed twice"},
    {"footballer level above 4", "catalogue.json", [](json& j) { j["m_Players"][0]["m_ItemLevel"] = 5; },
     "m_Players[0].m_ItemLevel: 5 is outside 0..4"},
    {"attribute base above 1", "catalogue.json", [](json& j) { j["m_Players"][9]["m_PowerBase"][1] = 1.5; },
     "m_Players[9].m_PowerBase[1]: must be from 0 to 1"},
    {"misspelt top-level key", "catalogue.json", [](json& j) { j["m_Ballz"] = j["m_Balls"]; },
     "m_Ballz: unknown field"},
    {"misspelt nested key", "catalogue.json",
     [](json& j) { j["m_Kits"][2]["m_KitMaterial"]["colour"] = "#FFFFFF"; },
     "m_Kits[2].m_KitMaterial.colour: unknown field"},
    {"colour that is not one", "catalogue.json",
     [](json& j) { j["m_Kits"][4]["m_GKMaterial"]["color"] = "green"; },
     "m_Kits[4].m_GKMaterial.color: expected a colour"},
    {"unknown kit pattern", "catalogue.json",
     [](json& j) { j["m_Kits"][4]["m_KitMaterial"]["pattern"] = "dots"; },
     "m_Kits[4].m_KitMaterial.pattern: \"dots\" is not one of"},
    {"text pasted in display form", "catalogue.json",
     [](json& j) { j["m_Kits"][0]["m_TitleFarsi"] = "\uFE8D\uFEED"; },
     "m_Kits[0].m_TitleFarsi: already in display form"},
    {"five wheel rewards", "catalogue.json", [](json& j) { j["m_WheelRewards"].erase(5); },
     "m_WheelRewards: expected 6 rewards"},
    {"unknown reward type", "catalogue.json", [](json& j) { j["m_WheelRewards"][3]["m_Type"] = "diamond"; },
     "m_WheelRewards[3].m_Type: \"diamond\" is not one of coin, gem, power, nothing"},
    {"a power reward without its power", "catalogue.json",
     [](json& j) { j["m_WheelRewards"][3]["m_Type"] = "power"; }, "m_WheelRewards[3].m_Power: missing"},
    {"reward of an achievement without a type", "catalogue.json",
     [](json& j) { j["m_Achievements"][6]["m_Reward"].erase("m_Type"); },
     "m_Achievements[6].m_Reward.m_Type: missing"},
    {"an achievement counting an unknown deed", "catalogue.json",
     [](json& j) { j["m_Achievements"][2]["m_CountedWhen"] = "wins"; },
     "m_Achievements[2].m_CountedWhen: \"wins\" is not one of purchase, goal, win"},
    {"four power prices", "catalogue.json",
     [](json& j) { j["m_PowerPricesInGem"] = Truncated(j["m_PowerPricesInGem"], 4); },
     "m_PowerPricesInGem: expected 5 prices, one per power, found 4"},
    {"a power for nothing", "catalogue.json", [](json& j) { j["m_PowerPricesInGem"][1] = 0; },
     "m_PowerPricesInGem[1]: must be from 1 to 1000000"},
    {"two daily rewards for one day", "catalogue.json",
     [](json& j) { j["m_DailyRewards"][4]["m_DayNum"] = 2; },
     "m_DailyRewards[4].m_DayNum: day 2 is listed twice"},
    {"missing message index", "messages.json", [](json& j) { j["m_Messages"].erase("89"); },
     "m_Messages: no text for message 89"},
    {"missing picture index", "messages.json", [](json& j) { j["m_Graphics"].erase("27"); },
     "m_Graphics: no picture 27"},
    {"message number with a leading zero", "messages.json", [](json& j) { j["m_Messages"]["07"] = "x"; },
     "m_Messages.07: expected a number from 0 to 999"},
    {"empty message text", "messages.json", [](json& j) { j["m_Messages"]["42"] = ""; },
     "m_Messages.42: must not be empty"},
    {"setup ball index out of range", "gameplay.json", [](json& j) { j["m_BallNum"] = 4; },
     "m_BallNum: ball index 4 is outside 0..3"},
    {"setup stadium index negative", "gameplay.json", [](json& j) { j["m_FieldNum"] = -1; },
     "m_FieldNum: stadium index -1 is outside 0..2"},
    {"setup footballer index out of range", "gameplay.json", [](json& j) { j["m_TeamPlayers_1"][0] = 48; },
     "m_TeamPlayers_1[0]: footballer index 48 is outside 0..47"},
    {"setup unknown footballer id", "gameplay.json", [](json& j) { j["m_TeamPlayers_2"][1] = "p_nobody"; },
     "m_TeamPlayers_2[1]: no footballer \"p_nobody\""},
    {"setup unknown club", "gameplay.json", [](json& j) { j["m_MatchTeams"][1] = "nowhere"; },
     "m_MatchTeams[1]: no club \"nowhere\""},
    {"setup side of three", "gameplay.json", [](json& j) { j["m_TeamPlayers_1"].erase(0); },
     "m_TeamPlayers_1: expected 4 entries, found 3"},
    {"setup with three teams", "gameplay.json", [](json& j) { j["m_MatchTeams"].push_back(2); },
     "m_MatchTeams: expected 2 entries, found 3"},
    {"match length not offered", "gameplay.json", [](json& j) { j["MatchMaxTime"] = 4; },
     "MatchMaxTime: 4 is not one of the match lengths 3, 5, 10"},
    {"goal limit above 10", "gameplay.json", [](json& j) { j["MatchMaxScore"] = 11; },
     "MatchMaxScore: 11 is outside 0..10"},
    {"unknown match mode", "gameplay.json", [](json& j) { j["m_MatchMode"] = "Cup"; },
     "m_MatchMode: \"Cup\" is not one of None, Friendly, OfflineCup"},
};

}  // namespace

// The baseline for the other tests: if the untouched copy did not load, an error after an edit
// would not prove that the edit caused it.
TEST_F(BrokenContent, ShippedCopyLoads) { EXPECT_EQ(LoadError(), ""); }

TEST_F(BrokenContent, EachFaultNamesItsFileAndField) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous row's fault, which may be in another file. Without
        // overwrite_existing, copy_file would throw because the files are already there.
        for (const char* name : {"catalogue.json", "messages.json", "gameplay.json"})
            fs::copy_file(kShipped / name, dir / name, fs::copy_options::overwrite_existing);
        json j = Read(c.file);
        c.breakIt(j);
        Write(c.file, j);
        const std::string error = LoadError();
        // For example "<dir>/gameplay.json: m_BallNum: ball index 4 is outside 0..3". The path
        // must be spelled just as the loader builds it from the folder it was given.
        const std::string expected = (dir / c.file).string() + ": " + c.expected;
        // Compares only the start, so a message may go on after the expected part. substr stops at
        // the end of a shorter string, so a load that succeeded gives "" and fails the comparison
        // without throwing.
        EXPECT_EQ(error.substr(0, expected.size()), expected) << "got: " << error;
    }
}

// Breaks the three files in turn, repairing the previous one before the next load so that one
// fault is present at a time.
TEST_F(BrokenContent, UnreadableFilesNameTheFile) {
    WriteText("catalogue.json", "{ \"m_Balls\": [ }");
    std::string error = LoadError();
    // rfind with position 0 can match only at the start, so a result of 0 means that the error
    // begins with this text.
    EXPECT_EQ(error.rfind((dir / "catalogue.json").string() + ": not valid JSON", 0), 0u) << error;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;

    fs::copy_file(kShipped / "catalogue.json", dir / "catalogue.json", fs::copy_options::overwrite_existing);
    // Valid JSON, but with an array at the top level, so it passes the parser and must be refused
    // for its shape.
    WriteText("messages.json", "[1, 2]");
    error = LoadError();
    EXPECT_EQ(error.rfind((dir / "messages.json").string() + ": expected an object", 0), 0u) << error;

    fs::remove(dir / "gameplay.json");
    fs::copy_file(kShipped / "messages.json", dir / "messages.json", fs::copy_options::overwrite_existing);
    error = LoadError();
    EXPECT_EQ(error.rfind((dir / "gameplay.json").string() + ": cannot be read", 0), 0u) << error;
}

// Files that are not content files at all, and numbers JSON can write but the
// game cannot hold: each refused with the file (and field) named, none read
// without bound or waited on.
TEST_F(BrokenContent, HostileFilesAndNumbersAreRefusedByName) {
    const fs::path file = dir / "catalogue.json";
    // Puts a number into the catalogue as raw text, since a json value could not carry 1e400 to
    // the file. Two marker values are stored first, then one is replaced in the dumped text. A
    // leading 'i' selects the whole-number price and is not written: "i99999999999" puts
    // 99999999999 in the place of 123456789.
    auto withNumber = [this](const char* number) {
        json j = Read("catalogue.json");
        j["m_Players"][9]["m_PowerBase"][1] = 0.123456789;
        j["m_Balls"][1]["m_PriceInCoin"] = 123456789;
        std::string text = j.dump(2);
        // The digits 123456789 also occur inside 0.123456789. The search still finds the price
        // first, because the dump sorts its keys and m_Balls comes before m_Players.
        const std::string marker = number[0] == 'i' ? "123456789" : "0.123456789";
        text.replace(text.find(marker), marker.size(), number + (number[0] == 'i' ? 1 : 0));
        WriteText("catalogue.json", text);
    };
    // The label is more than a description: the loop keeps the shipped catalogue for a case only
    // when what contains "number". The 17 MB case writes 17 << 20 = 17825792 spaces, the size its
    // expected text starts with.
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* expected;  // after "<dir>/catalogue.json: "
    } cases[] = {
        {"link to an endless device", [&] { fs::create_symlink("/dev/zero", file); },
         "is not a regular file"},
        {"FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
        {"directory", [&] { fs::create_directory(file); }, "is a directory"},
        {"17 MB", [&] { std::ofstream(file) << std::string(17u << 20, ' '); }, "17825792 bytes, more than"},
        {"missing", [] {}, "cannot be read"},
        {"number beyond any double", [&] { withNumber("1e400"); }, "m_Players[9].m_PowerBase[1]: "},
        {"number beyond a float", [&] { withNumber("1e39"); },
         "m_Players[9].m_PowerBase[1]: the number 1e+39 is out of range"},
        {"whole number beyond 32 bits", [&] { withNumber("i99999999999"); },
         "m_Balls[1].m_PriceInCoin: the number 99999999999 is out of range"},
        {"whole number beyond 64 bits", [&] { withNumber("i99999999999999999999999"); },
         "m_Balls[1].m_PriceInCoin: expected a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the previous case left, be it a file, a FIFO or a directory; a link is
        // removed itself and its target is not touched.
        fs::remove_all(file);
        fs::copy_file(kShipped / "catalogue.json", file);
        // The number cases edit the shipped catalogue, while the others need the name free:
        // mkfifo, for one, fails on an existing path. For "missing" this removal is the whole
        // fault, as its make does nothing.
        if (std::string(c.what).find("number") == std::string::npos) fs::remove_all(file);
        c.make();
        const std::string error = LoadError();
        const std::string expected = file.string() + ": " + c.expected;
        EXPECT_EQ(error.substr(0, expected.size()), expected) << "got: " << error;
    }
    // The table checks only the field path for 1e400; this checks the rest of the message. The
    // last case left a huge price in the file, but withNumber sets both markers again, so 1e400 is
    // the only bad number.
    withNumber("1e400");
    const std::string error = LoadError();
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    EXPECT_NE(error.find("line "), std::string::npos) << error;
}

// Clubs and footballers may be given by index or by id, even mixed within one list; the load must
// turn both into indices.
TEST_F(BrokenContent, CommentsAndIndicesAreAccepted) {
    json g = Read("gameplay.json");
    g["m_MatchTeams"] = {2, "aseman"};
    g["m_TeamPlayers_2"] = {20, 21, "p_farbod_tahmasbi", 23};
    Write("gameplay.json", g);
    // The comment is added as text because a json value has no place for one.
    const std::string text = "// the shipped setup, by index and by name\n" + g.dump(2);
    WriteText("gameplay.json", text);
    Contents c;
    GameplayData data;
    UITextContents t;
    UIGraphicContents p;
    // Stops the test if the load throws, since the checks below dereference lists that the load
    // fills.
    ASSERT_NO_THROW(LoadContent(dir.string(), c, data, t, p));
    // The club id resolves to its position in the shipped m_Kits, 5, next to the index 2 given
    // directly. In the same way the footballer id below becomes 22.
    EXPECT_EQ(*data.m_MatchTeams, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(*data.m_TeamPlayers_2, (std::vector<int32_t>{20, 21, 22, 23}));
}

// Gives the four assets recognisable values, lets a load fail, and looks for those values
// afterwards.
TEST_F(BrokenContent, FailedLoadLeavesTheAssetsAsTheyWere) {
    Contents c;
    c.m_Balls.push_back(std::make_unique<Ball>());
    c.m_Balls[0]->m_BallPrefab = "kept";
    GameplayData g;
    g.m_BallNum = 2;
    UITextContents t;
    t.m_Messages = {"kept"};
    UIGraphicContents p;
    p.m_Graphics = {"kept"};
    json broken = Read("gameplay.json");
    // One below the allowed 0..10. The catalogue and messages stay valid, so a loader that filled
    // the assets file by file could already have changed them before meeting this fault.
    broken["MatchMaxScore"] = -1;
    Write("gameplay.json", broken);

    EXPECT_THROW(LoadContent(dir.string(), c, g, t, p), ContentError);
    // Fatal on a wrong size, because the next line reads element 0.
    ASSERT_EQ(c.m_Balls.size(), 1u);
    EXPECT_EQ(c.m_Balls[0]->m_BallPrefab, "kept");
    // The kits started empty and a valid catalogue has at least 9, so even a partly copied
    // catalogue would show here.
    EXPECT_TRUE(c.m_Kits.empty());
    EXPECT_EQ(g.m_BallNum, 2);
    EXPECT_EQ(t.m_Messages, std::vector<std::string>{"kept"});
    EXPECT_EQ(p.m_Graphics, std::vector<std::string>{"kept"});
}
