// The lockstep pipe: a headless run that writes each frame's trace line to
// stdout and reads that frame's script lines from stdin. What was sent,
// saved as a file, replays the same run as an ordinary --input script.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameRun.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

int Shell(const std::string& cmd) { return std::system(cmd.c_str()); }

TEST(Lockstep, WhatWasSentReplaysAsAnInputScriptFrameForFrame) {
    const auto dir = gamerun::FreshDir("lockstep");
    // Frame i (from 1) takes the script clock to i/60: its lines are stamped
    // i/60 cut to four decimals, after the frame before and within this one.
    struct Press {
        int frame;
        const char* what;
    } presses[] = {{72, "key down Return"}, {75, "key up Return"},        {168, "key down Z"},
                   {170, "key up Z"},       {216, "key down RightArrow"}, {280, "key up RightArrow"}};
    constexpr int kFrames = 300;
    std::ostringstream sent;
    for (int i = 1; i <= kFrames; ++i) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.4f", std::floor(i / 60.0 * 1e4) / 1e4);
        for (const Press& p : presses)
            if (p.frame == i) sent << stamp << ' ' << p.what << '\n';
        sent << "#end\n";
    }
    std::ofstream(dir / "sent.txt") << sent.str();
    const std::string toop = TOOP_BINARY;
    const std::string common = " --headless --frames " + std::to_string(kFrames) + " --data-dir ";
    ASSERT_EQ(Shell(toop + common + (dir / "a").string() + " --lockstep < " + (dir / "sent.txt").string() +
                    " > " + (dir / "out.jsonl").string()),
              0);
    ASSERT_EQ(Shell(toop + common + (dir / "b").string() + " --input " + (dir / "sent.txt").string() +
                    " --trace " + (dir / "replay.jsonl").string()),
              0);
    const std::vector<std::string> live = Lines(dir / "out.jsonl"), replay = Lines(dir / "replay.jsonl");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(live.size(), static_cast<size_t>(kFrames));
    ASSERT_EQ(replay.size(), live.size());
    for (size_t i = 0; i < live.size(); ++i) {
        // The live line adds the script clock at its end.
        const auto at = live[i].rfind(",\"scriptTime\":");
        ASSERT_NE(at, std::string::npos) << live[i];
        ASSERT_EQ(live[i].substr(0, at) + "}", replay[i]) << "frame " << i + 1;
    }
    // The keys did something: the kick-off was taken and the receiver ran.
    EXPECT_NE(replay.back().find("\"state\":\"Play\""), std::string::npos);
}

TEST(Lockstep, ALineTimedOutsideItsFrameStopsTheRunNamingIt) {
    const auto dir = gamerun::FreshDir("lockstep-late");
    std::ofstream(dir / "sent.txt") << "#end\n5.0 key down Z\n#end\n";
    const std::string cmd = std::string(TOOP_BINARY) + " --headless --lockstep --data-dir " +
                            (dir / "d").string() + " < " + (dir / "sent.txt").string() + " 2>&1 >/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        const int rc = pclose(p);
        EXPECT_EQ(WEXITSTATUS(rc), 2) << out;
    }
    std::filesystem::remove_all(dir);
    EXPECT_NE(out.find("stdin line 2: time 5.000000 is not in this frame"), std::string::npos) << out;
}

}  // namespace
