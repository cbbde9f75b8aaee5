// Sound is tried only where it can exist, so a machine without any does not
// get a screenful of sound-library errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/SoundOutputProbe.h"

namespace fs = std::filesystem;

// Each case lays out a small directory tree in place of the real device and runtime directories,
// then asks the probe about it.
TEST(SoundOutputProbe, FindsACardOrAServerAndOtherwiseSaysWhatIsMissing) {
    // The process id keeps test runs that overlap from deleting each other's tree.
    const fs::path root = fs::temp_directory_path() / ("toop-sound-probe-" + std::to_string(::getpid()));
    struct Case {
        const char* what;
        std::vector<const char*> files;  // relative to root
        bool chosen;
        bool expected;
    };
    // The last letter of a pcm node tells its direction: c captures and p plays, so pcmC0D0c alone
    // is not enough while pcmC1D3p is.
    const Case cases[] = {
        {"nothing at all", {}, false, false},
        {"a capture node only", {"snd/pcmC0D0c", "snd/controlC0"}, false, false},
        {"a playback node", {"snd/pcmC0D0c", "snd/pcmC1D3p"}, false, true},
        {"a sound server socket", {"run/pulse/native"}, false, true},
        {"a pipewire socket", {"run/pipewire-0"}, false, true},
        {"a driver the user chose", {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the playback node of one case would still be there to satisfy the next.
        fs::remove_all(root);
        fs::create_directories(root / "snd");
        fs::create_directories(root / "run");
        for (const char* f : c.files) {
            fs::create_directories((root / f).parent_path());
            // Empty ordinary files take the place of devices and sockets, so the probe has to be
            // content with names.
            std::ofstream(root / f) << "";
        }
        engine::SoundOutputPlaces places{(root / "snd").string(), (root / "run").string(), c.chosen};
        std::string why;
        EXPECT_EQ(engine::SoundOutputExists(places, why), c.expected);
        if (!c.expected) {
            EXPECT_NE(why.find("no sound card in " + (root / "snd").string()), std::string::npos) << why;
        }
    }
    // A missing /dev/snd is no card, not a failure.
    engine::SoundOutputPlaces none{(root / "absent").string(), "", false};
    std::string why;
    EXPECT_FALSE(engine::SoundOutputExists(none, why));
    fs::remove_all(root);
}
