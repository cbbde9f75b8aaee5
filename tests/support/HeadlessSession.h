#pragma once
// The game started headless on one scene, with its own saved-progress
// directory, as the tests drive it frame by frame. Every session of the test
// run shares one sound bank: making it takes a while.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Session.h"
#include "sound/SoundSynth.h"

namespace sessions {

inline std::shared_ptr<const SoundSynth::SoundBank> SharedSounds() {
    static const auto sounds = std::make_shared<const SoundSynth::SoundBank>(SoundSynth::MakeSoundBank());
    return sounds;
}

// A directory of this test's own, named after it, emptied unless `keep`.
inline std::filesystem::path FreshTestDir(const std::string& prefix, bool keep = false) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? info->name() : "outside-a-test";
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests
    auto dir =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
    if (!keep) std::filesystem::remove_all(dir);
    return dir;
}

inline toop::Options Headless(const std::string& scene, const std::filesystem::path& dataDir) {
    toop::Options o;
    o.headless = true;
    o.scene = scene;
    o.dataDir = dataDir.string();
    o.configDir = dataDir.string();  // a controls file of the test's own, never the user's
    return o;
}

// The session, started, its log kept quiet; null (and a failed test) when it
// would not start.
inline std::unique_ptr<toop::Session> Start(const toop::Options& o) {
    auto session = std::make_unique<toop::Session>(o, SharedSounds());
    session->world().log.echo = false;
    std::string error;
    if (!session->Start(error)) {
        ADD_FAILURE() << "the session did not start: " << error;
        return nullptr;
    }
    return session;
}

}  // namespace sessions
