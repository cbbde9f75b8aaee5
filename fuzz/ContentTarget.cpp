// The content loader: one of the three shipped files, mutated as text or as a
// tree, loaded with the others. Any load must either succeed or throw a
// ContentError whose message starts with a file's name; a content set that
// loads and names only known art must also start and play.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/ContentLoader.h"
#include "fuzz/FuzzTarget.h"
#include "scenes/ContentReferences.h"
#include "scenes/art/ArtTextures.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace toop::fuzz {

namespace {

const char* const kFiles[] = {"catalogue.json", "gameplay.json", "messages.json"};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ContentTarget : public FuzzTarget {
public:
    void Setup(const std::string& workDir) override {
        dir_ = fs::path(workDir) / "content";
        fs::create_directories(dir_);
        const fs::path shipped = fs::path(TOOP_SOURCE_DIR) / "content";
        for (int i = 0; i < 3; ++i) {
            text_[i] = ReadAll(shipped / kFiles[i]);
            tree_[i] = json::parse(text_[i], nullptr, true, true);
            std::ofstream(dir_ / kFiles[i], std::ios::binary) << text_[i];
        }
        // Names and keys of the files themselves make good tokens.
        for (const json& t : tree_)
            for (auto it = t.begin(); it != t.end(); ++it) dictionary_.push_back("\"" + it.key() + "\"");
        for (const char* n :
             {"\"Ball1\"", "\"Court2\"", "\"Hair3\"", "\"Skin4\"", "\"Floor2\"", "\"p_kian_mehrpour\"",
              "\"aseman\"", "\"coin\"", "\"gem\"", "\"nothing\"", "\"#FFFFFF\"", "\"stripes\""})
            dictionary_.push_back(n);
    }

    Outcome RunOne(Mutator& m) override {
        const size_t f = m.Below(10) < 6 ? 0 : 1 + m.Below(2);
        if (m.OneIn(2)) {
            json t = tree_[f];
            m.MutateJson(t, 4);
            input_ = t.dump(m.OneIn(2) ? 1 : -1);
            if (m.OneIn(4)) input_ = m.MutateBytes(input_, dictionary_, 2);
        } else {
            input_ = m.MutateBytes(text_[f], dictionary_, 6);
        }
        inputFile_ = kFiles[f];
        const fs::path file = dir_ / kFiles[f];
        std::ofstream(file, std::ios::binary | std::ios::trunc) << input_;
        Outcome out;
        ScriptableObjects::Contents contents;
        ScriptableObjects::GameplayData gameplay;
        UITextContents texts;
        UIGraphicContents graphics;
        try {
            ScriptableObjects::LoadContent(dir_.string(), contents, gameplay, texts, graphics);
            art::RegisterArtTextures(contents, &graphics);
            std::string refs = ContentReferenceError(contents, graphics, (dir_ / "catalogue.json").string(),
                                                     (dir_ / "messages.json").string());
            if (!refs.empty()) {
                out = {Outcome::Kind::Rejected, refs};
            } else if (++loaded_ % 50 == 0) {
                // Content the game accepts must play: a short match on it.
                std::string start = RunSession(dir_.string(), "", "", "Court1", 240);
                if (!start.empty())
                    out = {Outcome::Kind::Finding, "content loaded but the game did not start: " + start};
            }
        } catch (const ScriptableObjects::ContentError& e) {
            out = {Outcome::Kind::Rejected, e.what()};
            // The error may be in another file than the one changed (gameplay.json naming
            // a club the catalogue no longer has), but it always names its file first.
            bool named = false;
            for (const char* name : kFiles) named |= out.what.rfind((dir_ / name).string() + ":", 0) == 0;
            if (!named)
                out = {Outcome::Kind::Finding,
                       std::string("error does not start with a file's name: ") + e.what()};
        } catch (const std::exception& e) {
            out = {Outcome::Kind::Finding, std::string("not a ContentError: ") + e.what()};
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text_[f];
        return out;
    }

    const std::string& lastInput() const override { return input_; }

private:
    fs::path dir_;
    std::string text_[3];
    json tree_[3];
    std::vector<std::string> dictionary_;
    std::string input_, inputFile_;
    long loaded_ = 0;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeContentTarget() { return std::make_unique<ContentTarget>(); }

}  // namespace toop::fuzz
