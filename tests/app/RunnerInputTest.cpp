// The runner's command line, input scripts and setup overrides refuse bad input by name.
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/Json.h"
#include "app/Options.h"
#include "app/SetupOverrides.h"

using namespace toop;

namespace {

bool Parse(std::vector<std::string> args, Options& o, std::string& error) {
    std::vector<char*> argv{const_cast<char*>("toop")};
    for (auto& a : args) argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

}  // namespace

TEST(RunnerOptions, GoodLineParses) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--scene", "Court2", "--frames", "10", "--dt", "0.02", "--seed", "9",
                       "--set", "MatchMaxTime=5", "--set", "m_MatchTeams=2,5", "--platform", "android", "--network", "carrier", "--window", "960x720", "--summary"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "Court2");
    EXPECT_EQ(*o.frames, 10);
    EXPECT_DOUBLE_EQ(o.dt, 0.02);
    EXPECT_EQ(o.seed, 9u);
    ASSERT_EQ(o.sets.size(), 2u);
    EXPECT_EQ(o.sets[1].second, "2,5");
    EXPECT_EQ(o.platform, "android");
    EXPECT_EQ(o.network, "carrier");
    EXPECT_EQ(o.windowWidth, 960);
    EXPECT_EQ(o.windowHeight, 720);
}

TEST(RunnerOptions, BadOptionsAreNamed) {
    struct Case { std::vector<std::string> args; const char* mentions; } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--dt", "0"}, "--dt"},
        {{"--platform", "ios"}, "ios"},
        {{"--network", "wifi"}, "wifi"},
        {{"--window", "960"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--set", "MatchMaxTime"}, "--set"},
        {{"--scene"}, "--scene"},
    };
    for (auto& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(InputScripts, EventsParseInTimeOrder) {
    std::vector<ScriptEvent> ev;
    std::string error;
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
    EXPECT_EQ(ev[0].kind, ScriptEvent::Kind::Touch);
    EXPECT_EQ(ev[0].touchId, 1);
    EXPECT_EQ(ev[1].key, engine::KeyCode::Return);
    EXPECT_EQ(ev[2].text, "BtnContinue");
    EXPECT_EQ(ev[3].velocity, engine::Vector3(4, 5, 6));
    EXPECT_EQ(ev[4].velocity, engine::Vector3());
    EXPECT_EQ(ev[6].action, "move");
    EXPECT_EQ(ev[7].kind, ScriptEvent::Kind::Record);
    EXPECT_EQ(ev[7].everyFrames, 4);
    EXPECT_EQ(ev[7].text, "/tmp/film/frame");
    EXPECT_EQ(ev[8].everyFrames, 0) << "stop";
}

TEST(InputScripts, BadLinesAreNamedWithTheirLineNumber) {
    const char* bad[] = {"x key down Return", "1 key push Return", "1 key down Enterr", "1 touch down a 1 2",
                         "1 mouse down 1", "1 ball 1 2", "1 ball 1 2 3 4", "1 state Goal", "1 jump",
                         "-1 key down Z", "1 key down Z extra", "1 record", "1 record 0 f", "1 record 2.5 f",
                         "1 record 3", "1 record stop now"};
    for (const char* line : bad) {
        std::vector<ScriptEvent> ev;
        std::string error;
        std::string text = std::string("0 key down Z\n") + line + "\n";
        EXPECT_FALSE(ParseInputScript(text, "in.txt", ev, error)) << line;
        EXPECT_EQ(error.rfind("in.txt:2: ", 0), 0u) << error;
    }
}

TEST(SetupOverrides, FieldsAreCheckedAgainstTheCatalogue) {
    ScriptableObjects::Contents c;
    for (int i = 0; i < 10; ++i) c.m_Kits.push_back(std::make_unique<ScriptableObjects::Kit>());
    for (int i = 0; i < 8; ++i) c.m_Players.push_back(std::make_unique<ScriptableObjects::Player>());
    c.m_Balls.push_back(std::make_unique<ScriptableObjects::Ball>());
    c.m_Floors.push_back(std::make_unique<ScriptableObjects::Floor>());
    c.m_Stadiums.push_back(std::make_unique<ScriptableObjects::Stadium>());
    ScriptableObjects::GameplayData s;
    std::string error;
    EXPECT_TRUE(ApplySetupField(s, c, "m_MatchTeams", "2,5", error)) << error;
    EXPECT_EQ((*s.m_MatchTeams)[1], 5);
    EXPECT_TRUE(ApplySetupField(s, c, "MatchMaxTime", "10", error));
    struct Bad { const char* field; const char* value; } bad[] = {
        {"m_MatchTeams", "2"}, {"m_MatchTeams", "2,10"}, {"m_TeamPlayers_1", "0,1,2,8"},
        {"MatchMaxScore", "11"}, {"MatchMaxTime", "0"}, {"m_BallNum", "1"}, {"Nope", "1"},
        {"MatchMaxTime", "three"}, {"m_CheckReward", "2"}};
    for (auto& b : bad) {
        error.clear();
        EXPECT_FALSE(ApplySetupField(s, c, b.field, b.value, error)) << b.field << "=" << b.value;
        EXPECT_NE(error.find(b.field), std::string::npos) << error;
    }
}

TEST(TraceJson, NumbersAreCompactAndNotFiniteIsNull) {
    Json j;
    j.BeginObject().Field("a", 1.5).Field("b", 2.0).Field("c", -0.00001).Field("d", std::nan(""));
    j.Key("v").Vec({1, 0.123456f, -3}).Field("s", std::string("q\"\n")).EndObject();
    EXPECT_EQ(j.str(), "{\"a\":1.5,\"b\":2,\"c\":0,\"d\":null,\"v\":[1,0.1235,-3],\"s\":\"q\\\"\\n\"}");
}
