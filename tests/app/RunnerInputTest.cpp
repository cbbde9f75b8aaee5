// The runner's command line, input scripts and setup overrides refuse bad input by name.
#include <gtest/gtest.h>

#include <cmath>

#include "app/InputScript.h"
#include "app/Json.h"
#include "app/Options.h"
#include "app/SetupOverrides.h"
#include "engine/text/Utf8.h"

using namespace toop;

namespace {

// Runs ParseOptions on a made-up command line. The words are taken by value, so the strings are
// writable and stay alive for the whole call while argv holds bare pointers into them. A test
// lists only what follows the program name.
bool Parse(std::vector<std::string> args, Options& o, std::string& error) {
    // Slot 0 is the program name, as in main. Without it the first option of a test would stand
    // where the name belongs.
    std::vector<char*> argv{const_cast<char*>("toop")};
    for (auto& a : args) argv.push_back(a.data());
    // The count includes the name, so {"--frames", "10"} arrives as argc 3.
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

}  // namespace

TEST(RunnerOptions, GoodLineParses) {
    // Starts from the default Options, so a field that the line does not set keeps its default.
    Options o;
    std::string error;
    // One line mixes flags, numbers, names and a repeated option. ASSERT stops the test here on a
    // refusal, since the checks below would then dereference and index values that were never
    // filled in.
    ASSERT_TRUE(Parse({"--headless",     "--scene", "Court2",           "--frames",   "10",
                       "--dt",           "0.02",    "--seed",           "9",          "--set",
                       "MatchMaxTime=5", "--set",   "m_MatchTeams=2,5", "--platform", "android",
                       "--network",      "carrier", "--window",         "960x720",    "--summary",
                       "--gl",           "es"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "Court2");
    // frames is dereferenced because it can also be unset, which is how a run without --frames is
    // told from one that gives a number.
    EXPECT_EQ(*o.frames, 10);
    EXPECT_DOUBLE_EQ(o.dt, 0.02);
    EXPECT_EQ(o.seed, 9u);
    // Both --set options are kept, in the order given. The size is asserted first because the next
    // check reads index 1.
    ASSERT_EQ(o.sets.size(), 2u);
    // Only the equals sign splits a --set. The comma belongs to the value, and ApplySetupField
    // takes such a list apart.
    EXPECT_EQ(o.sets[1].second, "2,5");
    EXPECT_EQ(o.platform, "android");
    EXPECT_EQ(o.network, "carrier");
    // 960x720 is split at the x into width and height.
    EXPECT_EQ(o.windowWidth, 960);
    EXPECT_EQ(o.windowHeight, 720);
    EXPECT_EQ(o.gl, "es");
}

// Each case pairs a refused command line with words its message must hold. Several numbers are
// picked to look harmless once wrapped: 4294967298 is 2^32 + 2, which 32 bits would keep as 2, and
// 3000000000 is past the largest signed 32-bit int. Pairs of options can fail together too:
// 9000000 seconds at 0.001 is nine billion frames, and five seeds counted up from
// 18446744073709551613 would run past the 64-bit end.
TEST(RunnerOptions, BadOptionsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--dt", "0"}, "--dt"},
        {{"--platform", "ios"}, "ios"},
        {{"--network", "wifi"}, "wifi"},
        {{"--gl", "vulkan"}, "vulkan"},
        {{"--gl"}, "--gl"},
        {{"--window", "960"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--set", "MatchMaxTime"}, "--set"},
        {{"--scene"}, "--scene"},
        // Numbers past their type's range were once saturated or wrapped without a word.
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--soak", "4294967298"}, "--soak"},
        {{"--soak", "3000000000"}, "--soak"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--frames", "1e3"}, "--frames"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "1e400"}, "--seconds"},
        {{"--seconds", "0x10"}, "--seconds"},
        {{"--seconds", "100000", "--dt", "0.0001"}, "--dt"},
        {{"--seconds", "9000000", "--dt", "0.001"}, "--seconds"},
        {{"--dt", "1e-50"}, "--dt"},
        {{"--dt", "1e-9"}, "--dt"},
        {{"--dt", "inf"}, "--dt"},
        {{"--date-time", "1e300"}, "--date-time"},
        {{"--date-time", "-5"}, "--date-time"},
        {{"--soak", "5", "--seed", "18446744073709551613"}, "--seed"},
        // An empty name would quietly fall back to the default: the real store, say.
        {{"--data-dir", ""}, "--data-dir"},
        {{"--content", ""}, "--content"},
        {{"--input", ""}, "--input"},
        {{"--trace", ""}, "--trace"},
        {{"--config-dir", ""}, "--config-dir"},
        {{"--scene="}, "--scene"},
        // Numbers take the plain decimal form only.
        {{"--seconds", "1e3"}, "--seconds"},
        {{"--date-time", "1e5"}, "--date-time"},
        {{"--dt", ".5"}, "--dt"},
        {{"--seconds", "5."}, "--seconds"},
        {{"--seconds", "+5"}, "--seconds"},
        {{"--seconds", " 5"}, "--seconds"},
        // GNU style: a flag takes no value, a stray word is no option.
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames"}, "--frames needs a value"},
        {{"--headless", "Court1"}, "unexpected argument 'Court1'"},
        {{"--", "--headless"}, "unexpected argument '--headless'"},
        {{"-x"}, "'-x'"},
        {{"--se", "1"}, "option '--se' could be --seconds, --seed, --set"},
        // A headless run draws nothing: its screenshot would never be made.
        {{"--headless", "--screenshot", "a.png"}, "--screenshot"},
        {{"--soak", "2", "--screenshot", "a.png"}, "--screenshot"},
    };
    // Fresh Options and a fresh message for each case, so that nothing left by one line can make
    // the next one pass or fail.
    for (auto& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
        // This also fails when a bad line is accepted without a message, as nothing can be found
        // in an empty error.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // The edges themselves are fine.
    Options o;
    std::string error;
    // Companions of the refused values above: the largest seed passes with a soak of one match,
    // and a step of 0.001 passes where 0.0001 was refused. A limit moved by one shows up either
    // here or in the table.
    EXPECT_TRUE(Parse({"--seed", "18446744073709551615", "--frames", "1000000000", "--dt", "0.001", "--soak",
                       "1", "--date-time", "253402300799"},
                      o, error))
        << error;
    // Compared exactly: a seed read through a signed type or a double would not come back as this
    // value.
    EXPECT_EQ(o.seed, UINT64_MAX);
}

// Covers the --name=value spelling, a short option and shortened names. In --set=MatchMaxTime=5
// the first equals sign ends the option name and the second splits field from value.
TEST(RunnerOptions, GnuFormsParse) {
    Options o;
    std::string error;
    // -h does not make the parse fail: it returns true with help set, and the other options are
    // still filled in.
    ASSERT_TRUE(Parse({"--scene=Court2", "--frames=10", "--seconds=2.5", "--set=MatchMaxTime=5",
                       "--date-time", "1767225600.5", "--soak", "0", "-h"},
                      o, error))
        << error;
    EXPECT_EQ(o.scene, "Court2");
    EXPECT_EQ(*o.frames, 10);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    ASSERT_EQ(o.sets.size(), 1u);
    EXPECT_EQ(o.sets[0], std::make_pair(std::string("MatchMaxTime"), std::string("5")));
    // The half second survives, so the date is held as a fractional number and not cut to whole
    // seconds.
    EXPECT_DOUBLE_EQ(*o.dateTime, 1767225600.5);
    EXPECT_EQ(o.soak, 0);  // given, so a soak of no matches
    EXPECT_TRUE(o.help);
    // Parsing again starts afresh (getopt keeps its place between calls
    // otherwise); a shortened name that fits one option is that option.
    Options again;
    // --head fits --headless alone and is taken for it, while --se in the table above fits three
    // options and is refused with their names.
    ASSERT_TRUE(Parse({"--head"}, again, error)) << error;
    EXPECT_TRUE(again.headless);
    // The soak given in the first parse must not show up in the second.
    EXPECT_FALSE(again.soak);
}

// Events come out sorted by time, whatever the order of the lines, so the indices below follow
// time and not the text.
TEST(InputScripts, EventsParseInTimeOrder) {
    std::vector<ScriptEvent> ev;
    std::string error;
    // Eleven lines give nine events: the comment line and the empty line add none, and the comment
    // after the touch line is dropped.
    const char* text =
        "# warm-up\n"
        "2.0 key down Return\n"
        "0.5 touch down 1 100 200   # finger\n"
        "\n"
        "3 click BtnContinue\n"
        "4 ball 1 2 3 4 5 6\n"
        "4 ball 1 0.25 0\n"
        "5 state Play\n"
        "6 mouse move 10 20\n"
        "7 record 4 /tmp/film/frame\n"
        "8 record stop\n";
    ASSERT_TRUE(ParseInputScript(text, "s.txt", ev, error)) << error;
    ASSERT_EQ(ev.size(), 9u);
    // The touch at 0.5 is written after the key at 2.0 but comes first.
    EXPECT_EQ(ev[0].kind, ScriptEvent::Kind::Touch);
    EXPECT_EQ(ev[0].touchId, 1);
    EXPECT_EQ(ev[1].key, engine::KeyCode::Return);
    EXPECT_EQ(ev[2].text, "BtnContinue");
    // The two ball lines share the time 4 and keep their written order. The first has three
    // numbers for the place and three for the velocity.
    EXPECT_EQ(ev[3].velocity, engine::Vector3(4, 5, 6));
    // A ball line without a velocity gives a zero one, so the ball is placed at rest.
    EXPECT_EQ(ev[4].velocity, engine::Vector3());
    EXPECT_EQ(ev[6].action, "move");
    EXPECT_EQ(ev[7].kind, ScriptEvent::Kind::Record);
    EXPECT_EQ(ev[7].everyFrames, 4);
    EXPECT_EQ(ev[7].text, "/tmp/film/frame");
    // A stop is stored as a Record event with 0 frames. That cannot be mistaken for a real
    // interval, because "record 0 f" is refused as a bad line.
    EXPECT_EQ(ev[8].everyFrames, 0) << "stop";
}

// Pads are numbered from 1 in a script and from 0 in the event, so "pad 2" becomes pad 1. A stick
// accepts nan and huge plain decimals, which ball and mouse lines do not, so that a script can
// send such readings to the game.
TEST(InputScripts, PadAndWindowLines) {
    std::vector<ScriptEvent> ev;
    std::string error;
    const char* text =
        "1 pad 2 plug\n"
        "1 pad 2 down RightTrigger\n"
        "1 pad 2 stick nan -1000000000000000000000000000000\n"
        "1 window minimized\n";
    ASSERT_TRUE(ParseInputScript(text, "s.txt", ev, error)) << error;
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].pad, 1);
    EXPECT_EQ(ev[0].action, "plug");
    EXPECT_EQ(ev[1].padButton, engine::GamepadButton::RightTrigger);
    EXPECT_TRUE(ev[1].down);
    // NaN is not equal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(ev[2].point.x));
    EXPECT_EQ(ev[3].kind, ScriptEvent::Kind::Window);
}

TEST(InputScripts, BadLinesAreNamedWithTheirLineNumber) {
    // One refused line with the words its message must hold. When adding raw bytes, end the
    // literal after a hex escape if the next character is a hex digit, as done before "Btn": the
    // escape would otherwise swallow the B.
    struct Case {
        std::string line;
        const char* mentions;
    } bad[] = {
        {"x key down Return", "time"},
        {"1 key push Return", "down or up"},
        {"1 key down Enterr", "Enterr"},
        {"1 touch down a 1 2", "finger"},
        {"1 mouse down 1", "x and y"},
        {"1 ball 1 2", "x y z"},
        {"1 ball 1 2 3 4", "velocity"},
        {"1 state Goal", "Play"},
        {"1 jump", "jump"},
        {"-1 key down Z", "time"},
        {"1 key down Z extra", "extra"},
        {"1 record", ""},
        {"1 record 0 f", ""},
        {"1 record 2.5 f", ""},
        {"1 record 3", ""},
        {"1 record stop now", ""},
        // Times are finite decimal numbers of seconds, nothing strtod would also take.
        {"nan key down Z", "time"},
        {"inf key down Z", "time"},
        {"1e308 key down Z", "time"},
        {"0x10 key down Z", "time"},
        {"+1 key down Z", "time"},
        {"1.2.3 key down Z", "time"},
        {". key down Z", "time"},
        {std::string(400, '9') + " key down Z", "time"},
        // Other numbers are finite too.
        {"1 ball nan 0 0", "x y z"},
        {"1 ball 0 inf 0", "x y z"},
        {"1 mouse move 0x10 5", "x and y"},
        {"1 ball 0 0 0 1 1e999 0", "velocity"},
        {"1 ball 5 3 01e39 20 4 0", "x y z"},  // finite as a double, inf as the float it becomes
        {"1 touch down 1e30 1 2", "finger"},   // once cast to int without a range check
        {"1 touch down 1.5 1 2", "finger"},
        // Plain decimals: an exponent or a hexadecimal float is not one.
        {"1 mouse move 1e3 5", "x and y"},
        {"1 ball 0x1p-2 0 0", "x y z"},
        {"1 ball 0 0 0 1 2E1 0", "velocity"},
        {"1 pad 1 stick 1e30 0", "x and y"},
        {"1 touch down 1e0 1 2", "finger"},
        {"1 pad 1e0 plug", "pad number"},
        {"1 record +3 f", "record"},
        {"1 record 1e1 f", "record"},
        {"1 clock +1e5", "clock"},
        {"1 clock +-5", "clock"},
        {"1 clock 5", "clock"},
        {"1 clock +10000000001", "clock"},
        // Bytes that are not UTF-8 would end up in the trace as invalid JSON.
        {"1 click Btn\xff\xfeX", "not UTF-8 text (byte 0xff at column 12)"},
        {"1 click \xc0\xaf"
         "Btn",
         "byte 0xc0"},                             // an overlong '/'
        {"1 click Btn\xed\xa0\x80", "byte 0xed"},  // a surrogate
        {"1 click Btn\xe2\x82", "byte 0xe2"},      // cut short
        {"1 pad 0 plug", "pad number"},
        {"1 pad 5 plug", "pad number"},
        {"1 pad 1.5 plug", "pad number"},
        {"1 pad 1 press South", "plug, unplug"},
        {"1 pad 1 down Trigger", "Trigger"},
        {"1 pad 1 stick 1", "x and y"},
        {"1 pad 1 stick a b", "x and y"},
        {"1 window close", "focus-lost"},
        {"1 window", "focus-lost"},
    };
    for (const Case& c : bad) {
        std::vector<ScriptEvent> ev;
        std::string error;
        std::string text = "0 key down Z\n" + c.line + "\n3 key up Z\n";
        EXPECT_FALSE(ParseInputScript(text, "in.txt", ev, error)) << c.line;
        // rfind with position 0 looks only at the start, so this is a starts-with check on file
        // name and line number.
        EXPECT_EQ(error.rfind("in.txt:2: ", 0), 0u) << error;
        // Columns count bytes from 1: "1 click Btn" is eleven bytes, which puts the stray 0xff at
        // column 12.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.line << ": " << error;
    }
    // Decimal times in every spelling a person writes them, and Persian names.
    std::vector<ScriptEvent> ev;
    std::string error;
    // Scripts are looser than the command line, where "5." and ".5" are refused. Sorting puts .25
    // first, then 2. and 007.
    EXPECT_TRUE(
        ParseInputScript("2. key down Z\n.25 key up Z\n007 click \xd8\xaa\xd8\xa7\n", "in.txt", ev, error))
        << error;
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_DOUBLE_EQ(ev[0].time, 0.25);
    EXPECT_DOUBLE_EQ(ev[2].time, 7);
}

// Checks that values are held to the catalogue's sizes and to each field's own range, and that a
// refusal names the field.
TEST(SetupOverrides, FieldsAreCheckedAgainstTheCatalogue) {
    ScriptableObjects::Contents c;
    // Indices count from 0, so with ten kits the 10 in "2,10" is the first one past the end, and
    // with eight players so is the 8 in "0,1,2,8". With a single ball only number 0 exists.
    // Changing these counts moves which of the values below are bad.
    for (int i = 0; i < 10; ++i) c.m_Kits.push_back(std::make_unique<ScriptableObjects::Kit>());
    for (int i = 0; i < 8; ++i) c.m_Players.push_back(std::make_unique<ScriptableObjects::Player>());
    c.m_Balls.push_back(std::make_unique<ScriptableObjects::Ball>());
    c.m_Floors.push_back(std::make_unique<ScriptableObjects::Floor>());
    c.m_Stadiums.push_back(std::make_unique<ScriptableObjects::Stadium>());
    ScriptableObjects::GameplayData s;
    std::string error;
    EXPECT_TRUE(ApplySetupField(s, c, "m_MatchTeams", "2,5", error)) << error;
    // The second number of the list lands at index 1.
    EXPECT_EQ((*s.m_MatchTeams)[1], 5);
    EXPECT_TRUE(ApplySetupField(s, c, "MatchMaxTime", "10", error));
    // Some values would turn valid if cut to 32 bits: 4294967297 wraps to 1 and -4294967294 wraps
    // to 2. Others, such as " 3", "3.0" and "0x0", are refused for their form although their
    // amount would fit.
    struct Bad {
        const char* field;
        const char* value;
    } bad[] = {{"m_MatchTeams", "2"},
               {"m_MatchTeams", "2,10"},
               {"m_TeamPlayers_1", "0,1,2,8"},
               {"MatchMaxScore", "11"},
               {"MatchMaxTime", "0"},
               {"m_BallNum", "1"},
               {"Nope", "1"},
               {"MatchMaxTime", "three"},
               {"m_CheckReward", "2"},
               {"MatchMaxTime", "4294967297"},
               {"MatchMaxTime", "99999999999999999999"},
               {"m_BallNum", "0x0"},
               {"m_MatchTeams", "2,-4294967294"},
               {"MatchMaxTime", " 3"},
               {"MatchMaxTime", "3.0"}};
    for (auto& b : bad) {
        // Cleared each time, since neighbouring cases can share a field: an old message naming
        // MatchMaxTime would satisfy the check for the next one.
        error.clear();
        EXPECT_FALSE(ApplySetupField(s, c, b.field, b.value, error)) << b.field << "=" << b.value;
        EXPECT_NE(error.find(b.field), std::string::npos) << error;
    }
}

TEST(TraceJson, NumbersAreCompactAndNotFiniteIsNull) {
    Json j;
    j.BeginObject().Field("a", 1.5).Field("b", 2.0).Field("c", -0.00001).Field("d", std::nan(""));
    // Key writes only the name, and the call after it supplies the value. The writer puts in the
    // commas itself and escapes the quote and the line break of the string.
    j.Key("v").Vec({1, 0.123456f, -3}).Field("s", std::string("q\"\n")).EndObject();
    EXPECT_EQ(j.str(), "{\"a\":1.5,\"b\":2,\"c\":0,\"d\":null,\"v\":[1,0.1235,-3],\"s\":\"q\\\"\\n\"}");
}

// The replacement is written as the six ASCII characters of the escape, while valid multi-byte
// text passes through unescaped. The two bytes c0 af give two replacements, since neither can
// start or continue a valid sequence there, but e2 82, a good beginning without its end, gives
// one.
TEST(TraceJson, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Btn\xff", "\"Btn\\ufffd\""},
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},
        {"a\xe2\x82", "\"a\\ufffd\""},                 // a sequence cut short counts once
        {"\xd8\xaa\xd8\xa7", "\"\xd8\xaa\xd8\xa7\""},  // Persian stays as it is
        {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
    };
    for (const Case& c : cases) {
        // A new writer for each case, as str returns all that was written so far.
        Json j;
        j.Str(c.in);
        EXPECT_EQ(j.str(), c.out);
        // npos means that no invalid byte was found, so the finished output can be read as UTF-8
        // whatever bytes went in.
        EXPECT_EQ(engine::FirstInvalidUtf8(j.str()), std::string::npos);
    }
}
