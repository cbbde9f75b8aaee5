// The splash scene: two pictures of four seconds each, then the menu once; a
// key, click or tap skips it; the target frame rate from the display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "frontend/FixFrameRate.h"
#include "frontend/SplashControl.h"
#include "scenes/GameAssets.h"
#include "scenes/SplashScene.h"
#include "uianim/FadeSystem.h"

namespace fs = std::filesystem;

namespace {

struct Splash : ::testing::Test {
    engine::World world;
    toop::GameAssets assets;
    int menuLoads = 0;
    // Stays at -1 until the menu loads, so a menu that never came fails the lower time bound.
    float menuLoadedAt = -1;

    void SetUp() override {
        world.log.echo = false;
        world.RegisterScene("Splash", [this](engine::World& w) { toop::BuildSplashScene(w, assets); });
        world.RegisterScene("MainMenu", [this](engine::World& w) {
            ++menuLoads;
            menuLoadedAt = w.time.time;
        });
        world.LoadSceneNow("Splash");
    }
    void Frame(std::function<void(engine::Input&)> input = nullptr) {
        // The hook is replaced on every call, so a press handed to one Frame is not applied again
        // by the next.
        world.hooks.readInput = [input](engine::World& w) {
            if (input) input(w.input);
        };
        world.Frame(1.0f / 60);
    }
    SplashControl* Control() { return world.FindObjectOfType<SplashControl>(); }
};

TEST_F(Splash, TwoPicturesOutOfBlackThenTheMenuAtEightSecondsOnce) {
    Frame();
    ASSERT_NE(Control(), nullptr);
    EXPECT_EQ(Control()->ScreenNum, 0);
    EXPECT_TRUE(FadeSystem::CurrentFadeSystem->Fading);
    // The first frame is the black fade alone, so that the window shows
    // before the picture is painted; from the next the picture, the fade above it.
    auto quads = engine::EventSystem::Find(world)->immediateQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].color.r, 0);
    Frame();
    quads = engine::EventSystem::Find(world)->immediateQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].texture, "art.splash.studio");
    EXPECT_EQ(quads[1].color.r, 0);
    while (world.time.time < 3.9f) Frame();
    // Sampling at 3.9 and 4.1 seconds brackets the change of picture at four, leaving room for the
    // 1/60 steps not landing exactly on it.
    EXPECT_EQ(Control()->ScreenNum, 0);
    EXPECT_FALSE(FadeSystem::CurrentFadeSystem->Fading) << "out of black in two seconds";
    while (world.time.time < 4.1f) Frame();
    EXPECT_EQ(Control()->ScreenNum, 1);
    EXPECT_TRUE(FadeSystem::CurrentFadeSystem->Fading) << "the second picture comes out of black too";
    while (world.time.time < 12) Frame();
    // Running on to 12 seconds leaves almost four more in which a repeated load would raise the
    // count.
    EXPECT_EQ(menuLoads, 1);
    EXPECT_GE(menuLoadedAt, 8.0f);
    EXPECT_LT(menuLoadedAt, 8.1f);
}

TEST_F(Splash, KeyClickOrTapSkipsToTheMenuOnce) {
    const std::vector<std::pair<const char*, std::function<void(engine::Input&)>>> skips = {
        {"key", [](engine::Input& in) { in.SetKey(engine::KeyCode::Space, true); }},
        {"click", [](engine::Input& in) { in.SetMouseButton(0, true); }},
        {"tap",
         [](engine::Input& in) {
             in.SetTouch(3, {100, 100}, engine::TouchPhase::Began);
         }},
    };
    for (auto& [what, press] : skips) {
        SCOPED_TRACE(what);
        // The three cases share one world, so the count is cleared and the splash loaded afresh
        // before each press.
        menuLoads = 0;
        world.LoadSceneNow("Splash");
        Frame();
        Frame();
        Frame(press);
        EXPECT_EQ(menuLoads, 1) << "at the end of the frame of the press";
        // 600 frames are ten seconds, longer than the whole unskipped splash, so a timer still
        // running after the skip would load the menu a second time.
        for (int i = 0; i < 600; ++i) Frame();
        EXPECT_EQ(menuLoads, 1);
    }
}

TEST(FixFrameRates, TheDisplaysRateRoundedHalvesToEven) {
    // Halves go to the even neighbour: 60.5 gives 60 but 61.5 gives 62. Zero, negative and NaN
    // rates fall back to 60.
    const std::pair<float, int> cases[] = {{60, 60},    {90, 90}, {59.94f, 60}, {144, 144}, {60.5f, 60},
                                           {61.5f, 62}, {0, 60},  {-5, 60},     {NAN, 60}};
    for (auto [hz, fps] : cases) EXPECT_EQ(FixFrameRate::FrameRateFor(hz), fps) << hz;
    engine::World world;
    engine::Platform platform;
    platform.refreshRate = 90;
    // The platform is handed over before the first frame, since that one frame must already set
    // the target.
    world.CreateGameObject("Rate")->AddComponent<FixFrameRate>()->m_Platform = &platform;
    world.Frame(1.0f / 60);
    EXPECT_EQ(platform.targetFrameRate, 90);
}

TEST(SplashRun, HeadlessSplashReachesTheMenuAtEightSeconds) {
    // The process id keeps runs at the same time apart, and the removal clears what an earlier run
    // with the same id left.
    fs::path dir = fs::temp_directory_path() / ("toop-splash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Eleven seconds reach well past the menu's arrival at eight, so a further scene change would
    // also be in the trace.
    const std::string cmd = std::string(TOOP_BINARY) + " --headless --scene Splash --seconds 11 --data-dir " +
                            (dir / "data").string() + " --trace " + (dir / "t.jsonl").string() +
                            " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream trace(dir / "t.jsonl");
    std::string line, scene = "Splash";
    std::vector<std::pair<double, std::string>> changes;
    while (std::getline(trace, line)) {
        auto j = nlohmann::json::parse(line);
        // Only a line whose scene differs from the last one seen is recorded. Lines reading
        // Splash, Splash, MainMenu, MainMenu give one entry, timed at the first MainMenu line.
        if (j["scene"] != scene) {
            scene = j["scene"];
            changes.emplace_back(j["time"].get<double>(), scene);
        }
    }
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].second, "MainMenu");
    EXPECT_GE(changes[0].first, 8.0);
    EXPECT_LE(changes[0].first, 8.1);
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(SplashRun, AWindowedRunWithoutASceneOpensOnTheSplash) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    fs::path dir = fs::temp_directory_path() / ("toop-splash-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string out = (dir / "out.txt").string();
    // The directory must exist before the command runs, because the shell opens the redirected
    // output file inside it.
    fs::create_directories(dir);
    const std::string cmd = std::string(TOOP_BINARY) + " --frames 20 --summary --data-dir " +
                            (dir / "data").string() + " > " + out + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream f(out);
    std::string line, last;
    while (std::getline(f, line)) last = line;
    // The loop keeps only the final line of standard output, which must be the JSON summary; an
    // empty output makes the parse throw and the test fail.
    EXPECT_EQ(nlohmann::json::parse(last)["scene"], "Splash");
    fs::remove_all(dir);
}

}  // namespace

// The pictures keep their shape: a landscape screen is covered (the edges
// cut off evenly), a screen held upright shows the whole picture across it.
TEST(SplashPicture, CoversALandscapeScreenAndFitsAnUprightOne) {
    // For 2340x1080 the full width needs a height of 2340 * 9 / 16 = 1316.25, which is 236.25 too
    // much, so y is minus half of that, -118.125. Upright 1080x2340 needs only 607.5, and half the
    // remaining 1732.5 gives y = 866.25.
    struct Case {
        engine::Vector2 screen;
        engine::Rect expected;
    } cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},
        {{2340, 1080}, {0, -118.125f, 2340, 1316.25f}},  // wider than 16:9: top and bottom cut
        {{1024, 768}, {-170.667f, 0, 1365.333f, 768}},   // narrower: the sides cut
        {{1080, 2340}, {0, 866.25f, 1080, 607.5f}},      // upright: whole, black above and below
    };
    for (const Case& c : cases) {
        const engine::Rect r = SplashControl::PictureRect(c.screen, 16.0f / 9);
        // The tolerance covers the expected values that are rounded to three decimals.
        EXPECT_NEAR(r.x, c.expected.x, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(r.y, c.expected.y, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(r.width, c.expected.width, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(r.height, c.expected.height, 0.01f) << c.screen.x << "x" << c.screen.y;
    }
}
