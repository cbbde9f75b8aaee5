/*
 * Checks how a platform is chosen by name and what its services do on a desktop. The first test
 * runs a table of names through the parser; the second calls the services on a default platform
 * and reads their effects from the log and the quit flag.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

using engine::Platform;

namespace {

TEST(StorePlatform, KindFromTheCommandLineName) {
    struct Case {
        const char* name;
        bool known;
        Platform::Kind kind;
    } cases[] = {{"desktop", true, Platform::Kind::Desktop},
                 {"android", true, Platform::Kind::Android},
                 {"Android", false, Platform::Kind::Desktop},
                 {"", false, Platform::Kind::Desktop},
                 {"ios", false, Platform::Kind::Desktop}};
    for (const Case& c : cases) {
        Platform::Kind kind = Platform::Kind::Desktop;
        EXPECT_EQ(Platform::KindFromName(c.name, kind), c.known) << c.name;
        EXPECT_EQ(kind, c.kind) << c.name;
    }
}

// Without a phone underneath, links and intents only leave a log line, and
// quitting only raises the flag the app loop reads.
TEST(StorePlatform, DesktopServicesOnlyLog) {
    engine::Log log;
    log.echo = false;
    Platform p;
    // The platform borrows the log through a pointer, so the log is declared first and outlives
    // it.
    p.log = &log;
    EXPECT_FALSE(p.isAndroid());
    EXPECT_EQ(p.internetReachability, Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    p.OpenURL("https://example.org/game");
    p.SendIntent({"android.intent.action.EDIT", "store://details?id=x", "com.example.store"});
    EXPECT_FALSE(p.quitRequested());
    p.Quit();
    EXPECT_TRUE(p.quitRequested());
    // OpenURL, SendIntent and Quit add one line each, in call order.
    ASSERT_EQ(log.All().size(), 3u);
    EXPECT_EQ(log.All()[0], "Platform: open URL https://example.org/game");
    EXPECT_NE(log.All()[1].find("com.example.store"), std::string::npos);
}

}  // namespace
