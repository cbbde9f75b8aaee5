// The synthesised sounds: one for every name the game plays, each one
// audible, inside full scale, free of clicks at its ends, and the same in
// every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "sound/SoundSynth.h"

using engine::ClipPtr;

namespace {

struct Levels {
    float peak = 0, rms = 0, first = 0, last = 0;
};

Levels Measure(const std::vector<float>& s) {
    Levels l;
    double sum = 0;
    for (float v : s) {
        l.peak = std::max(l.peak, std::abs(v));
        sum += double(v) * v;
    }
    l.rms = s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
    l.first = s.empty() ? 0 : std::abs(s.front());
    l.last = s.empty() ? 0 : std::abs(s.back());
    return l;
}

// An effect: audible, below full scale (so two together rarely clip),
// starting and ending at silence, and short.
void ExpectGoodEffect(const ClipPtr& clip, const std::string& name, float maxSeconds) {
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name, name);
    const Levels l = Measure(clip->samples());
    EXPECT_GT(l.rms, 0.02f) << name << " is too quiet";
    EXPECT_LE(l.peak, 0.9f) << name << " leaves no headroom";
    EXPECT_LT(l.first, 0.01f) << name << " starts with a click";
    EXPECT_LT(l.last, 0.01f) << name << " ends with a click";
    EXPECT_GT(clip->length(), 0.02f) << name;
    EXPECT_LE(clip->length(), maxSeconds) << name;
}

class SoundSynthTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bank_ = new SoundSynth::SoundBank(SoundSynth::MakeSoundBank()); }
    static void TearDownTestSuite() {
        delete bank_;
        bank_ = nullptr;
    }
    static const SoundSynth::SoundBank& bank() { return *bank_; }

private:
    static SoundSynth::SoundBank* bank_;
};
SoundSynth::SoundBank* SoundSynthTest::bank_ = nullptr;

}  // namespace

TEST_F(SoundSynthTest, EveryEffectOfTheSoundTableHasAGoodClipInTheGallery) {
    // The stands' reactions swell and fade over a few seconds; the rest are short.
    const std::map<std::string, float> longer = {{"CrowdCheer", 4.0f}, {"CrowdGroan", 4.0f}};
    ASSERT_FALSE(SoundSynth::EffectNames().empty());
    for (const std::string& name : SoundSynth::EffectNames()) {
        auto it = std::find_if(bank().gallery.begin(), bank().gallery.end(),
                               [&](const ClipPtr& c) { return c && c->name == name; });
        ASSERT_NE(it, bank().gallery.end()) << "no clip named \"" << name << "\"";
        ExpectGoodEffect(*it, name, longer.count(name) ? longer.at(name) : 2.0f);
    }
}

// A name the gallery does not know plays nothing and says nothing, so a
// misspelt name in the code would go unheard: every name the game's code
// plays, or keeps as a screen's sound, is in the table.
TEST(SoundNames, EveryNameTheCodePlaysIsInTheSoundTable) {
    const std::set<std::string> table(SoundSynth::EffectNames().begin(), SoundSynth::EffectNames().end());
    const std::regex played(R"re(PlaySound(?:Pitch)?\(\s*"([^"]*)")re");
    const std::regex kept(R"re(m_\w*Sound\w*\s*=\s*"([^"]*)")re");
    const std::filesystem::path root = TOOP_SOURCE_DIR;
    int found = 0;
    for (const char* folder : {"app", "data", "sim", "sound", "screens", "frontend", "presentation",
                               "rewards", "scenes", "uianim"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (const std::regex& re : {played, kept})
                for (std::sregex_iterator m(source.begin(), source.end(), re), end; m != end; ++m, ++found)
                    EXPECT_TRUE(table.count((*m)[1]))
                        << entry.path().lexically_relative(root).string() << " plays \"" << (*m)[1]
                        << "\", not in the sound table";
        }
    }
    EXPECT_GT(found, 20) << "the search found the game's calls";
}

TEST_F(SoundSynthTest, GalleryNamesAreUniqueAndMatchTheRecipes) {
    std::set<std::string> seen;
    ASSERT_EQ(bank().gallery.size(), SoundSynth::EffectNames().size());
    for (size_t i = 0; i < bank().gallery.size(); ++i) {
        EXPECT_EQ(bank().gallery[i]->name, SoundSynth::EffectNames()[i]);
        EXPECT_TRUE(seen.insert(bank().gallery[i]->name).second) << bank().gallery[i]->name;
    }
    EXPECT_FALSE(SoundSynth::MakeEffect("no such sound"));
}

TEST_F(SoundSynthTest, MatchSoundsAreGoodAndOverBeforeTheirEffectIsDestroyed) {
    // The bounce effect object lives 2 s; its sound must end before that.
    ExpectGoodEffect(bank().kick, "kick", 1.0f);
    ExpectGoodEffect(bank().bounce, "bounce", 1.0f);
    ExpectGoodEffect(bank().fall, "fall", 1.5f);
}

TEST_F(SoundSynthTest, SameSoundsEveryRun) {
    for (const char* name : {"Vesel1", "Goal1", "MenuWoosh1"}) {
        ClipPtr again = SoundSynth::MakeEffect(name);
        auto it = std::find_if(bank().gallery.begin(), bank().gallery.end(),
                               [&](const ClipPtr& c) { return c->name == name; });
        EXPECT_EQ(again->samples(), (*it)->samples()) << name;
    }
    EXPECT_EQ(SoundSynth::MakeFall()->samples(), bank().fall->samples());
}

// A loop: never near silence for half a second, and no click where it wraps.
void ExpectSeamlessLoop(const ClipPtr& clip, float minSeconds, float maxSeconds, float maxPeak) {
    ASSERT_TRUE(clip);
    SCOPED_TRACE(clip->name);
    const std::vector<float>& s = clip->samples();
    const float seconds = clip->length();
    EXPECT_GE(seconds, minSeconds);
    EXPECT_LE(seconds, maxSeconds);
    const Levels l = Measure(s);
    EXPECT_LE(l.peak, maxPeak);  // effects play over it
    const size_t window = engine::AudioClip::kSampleRate / 2;
    for (size_t w = 0; w + window <= s.size(); w += window) {
        double sum = 0;
        for (size_t i = w; i < w + window; ++i) sum += double(s[i]) * s[i];
        EXPECT_GT(std::sqrt(sum / window), 0.02)
            << "quiet at " << float(w) / engine::AudioClip::kSampleRate << " s";
    }
    // Looping jumps from the last sample to the first: that step must be no
    // bigger than a typical step inside the clip, or every loop clicks.
    double meanStep = 0;
    for (size_t i = 1; i < s.size(); ++i) meanStep += std::abs(s[i] - s[i - 1]);
    meanStep /= double(s.size() - 1);
    EXPECT_LT(std::abs(s.back() - s.front()), 2 * meanStep);
}

TEST_F(SoundSynthTest, MenuMusicAndTheCrowdAreSeamlessLoopsWithoutGaps) {
    ASSERT_EQ(bank().musics.size(), 3u);
    ExpectSeamlessLoop(bank().musics[SoundSynth::SoundBank::kMenuMusic], 16.0f, 30.0f, 0.8f);
    ExpectSeamlessLoop(bank().crowd, 4.0f, 12.0f, 0.6f);  // under everything else of a match
}

TEST_F(SoundSynthTest, TheStandsAndTheMatchMusicAreGoodClips) {
    for (const char* name : {"CrowdCheer", "CrowdGroan"}) {
        auto it = std::find_if(bank().gallery.begin(), bank().gallery.end(),
                               [&](const ClipPtr& c) { return c && c->name == name; });
        ASSERT_NE(it, bank().gallery.end()) << name;
        ExpectGoodEffect(*it, name, 4.0f);
    }
    using Bank = SoundSynth::SoundBank;
    ExpectGoodEffect(bank().musics[Bank::kMatchIntroMusic], "match intro", 6.0f);
    ExpectGoodEffect(bank().musics[Bank::kMatchEndMusic], "match end", 6.0f);
}

namespace {

TEST(SoundBank, SoundsAreMadeOnlyWhenTheirSamplesAreHeard) {
    SoundSynth::SoundBank bank = SoundSynth::MakeSoundBank();
    for (const engine::ClipPtr& c : bank.musics)
        EXPECT_FALSE(c->ready()) << c->name << ": made before it was asked for";
    EXPECT_FALSE(bank.kick->ready());
    engine::AudioSystem silent;   // no device: nothing is made ahead
    silent.Prepare(bank.musics);  // without a device this makes nothing ahead
    EXPECT_FALSE(bank.musics[0]->ready());
    // Played silently, a clip runs for its stated length and is never made.
    const engine::VoiceId id = silent.Play(bank.kick, {});
    EXPECT_TRUE(id);
    silent.Advance(0.29f);
    EXPECT_TRUE(silent.IsPlaying(id));
    silent.Advance(0.02f);
    EXPECT_FALSE(silent.IsPlaying(id));
    EXPECT_FALSE(bank.kick->ready());
    // Mixing it (an offline render) makes it.
    silent.Play(bank.kick, {});
    std::vector<float> out(64);
    silent.Render(out.data(), 64);
    EXPECT_TRUE(bank.kick->ready());
    EXPECT_FALSE(bank.bounce->ready());
}

// The null backend plays a clip for the length its recipe states: a recipe
// that makes another length would make a headless run's sounds end at other
// times than a windowed run's.
TEST(SoundBank, EveryRecipeMakesTheLengthItStates) {
    SoundSynth::SoundBank bank = SoundSynth::MakeSoundBank();
    std::vector<engine::ClipPtr> clips = bank.gallery;
    clips.insert(clips.end(), bank.musics.begin(), bank.musics.end());
    for (const engine::ClipPtr& c : {bank.kick, bank.bounce, bank.fall, bank.crowd}) clips.push_back(c);
    for (const engine::ClipPtr& c : clips) {
        const size_t stated = c->sampleCount();
        EXPECT_FALSE(c->ready()) << c->name;
        EXPECT_FALSE(c->madeOtherCount()) << c->name << " states " << stated << " samples";
        EXPECT_EQ(c->samples().size(), stated) << c->name;
    }
}

}  // namespace
