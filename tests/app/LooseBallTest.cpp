// Loose balls against the boards, through the runner as a bug report would
// send them: a ball sent at speed into each corner and along each board, and
// the one reported to stall a match, is won back within a few seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "footballers/Player.h"
#include "scenes/Enclosure.h"
#include "scenes/StadiumLayouts.h"
#include "tests/support/GamePrinters.h"

namespace fs = std::filesystem;
using engine::Vector3;
using toop::StadiumLayout;

namespace {

constexpr float kThrowAt = 5;         // seconds: the kick-off is over
constexpr float kWonWithin = 5;       // seconds after the throw
constexpr float kBallRadius = 0.25f;  // of the default ball

struct Throw {
    std::string name;
    Vector3 from, velocity;
};

std::vector<Throw> ThrowsFor(const StadiumLayout& L) {
    const float x = L.fieldSize.x, z = L.fieldSize.z, hw = L.goalHalfWidth;
    std::vector<Throw> throws;
    if (L.sceneName == "Court1") throws.push_back({"the reported stall", {-15, 0.25f, 6}, {-20, 0, 12}});
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            const std::string at = std::string(sx < 0 ? "-x" : "+x") + (sz < 0 ? "-z" : "+z");
            throws.push_back(
                {"into the corner " + at, {sx * (x - 5), 0.25f, sz * (z - 5)}, {sx * 18, 0, sz * 18}});
        }
    for (float sz : {-1.0f, 1.0f})
        throws.push_back({sz < 0 ? "along the near touch line" : "along the far touch line",
                          {-x / 2, 0.25f, sz * (z - 0.5f)},
                          {25, 0, sz * 3}});
    // Beside the goal, out of the keeper's way, towards the corner.
    for (float sx : {-1.0f, 1.0f})
        throws.push_back({sx < 0 ? "along the -x goal line" : "along the +x goal line",
                          {sx * (x - 1), 0.25f, -(hw + 1.5f)},
                          {sx * 3, 0, -20}});
    return throws;
}

// How far the ball is from where outfield footballers may stand.
float BeyondClamp(const nlohmann::json& p, const StadiumLayout& L) {
    const float m = Gameplay::Player::kPitchClampMargin;
    const float dx = std::max(std::fabs(p[0].get<float>()) - (L.fieldSize.x - m), 0.0f);
    const float dz = std::max(std::fabs(p[2].get<float>()) - (L.fieldSize.z - m), 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

class LooseBall : public ::testing::TestWithParam<StadiumLayout> {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("toop-loose-" + std::to_string(::getpid()) + "-" + GetParam().sceneName);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the throw on the runner; the trace's frames from the throw on.
    std::vector<nlohmann::json> Run(const Throw& t) {
        std::ofstream(dir / "in.txt")
            << kThrowAt << " ball " << t.from.x << " " << t.from.y << " " << t.from.z << " " << t.velocity.x
            << " " << t.velocity.y << " " << t.velocity.z << "\n"
            << kThrowAt << " state Play\n";
        const std::string cmd = std::string(TOOP_BINARY) + " --headless --autopilot --seconds " +
                                std::to_string(kThrowAt + kWonWithin + 1) + " --scene " +
                                GetParam().sceneName + " --input " + (dir / "in.txt").string() + " --trace " +
                                (dir / "trace.jsonl").string() + " --data-dir " + (dir / "data").string() +
                                " > /dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::vector<nlohmann::json> frames;
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            nlohmann::json f = nlohmann::json::parse(line);
            if (f["time"].get<double>() >= kThrowAt) frames.push_back(std::move(f));
        }
        return frames;
    }
};

TEST_P(LooseBall, SentIntoEveryCornerAndAlongEveryBoardIsWonBack) {
    const StadiumLayout& L = GetParam();
    // A ball against the boards lies this far beyond the clamp.
    const float atTheBoards = toop::CornerRadius(L) - kBallRadius;
    for (const Throw& t : ThrowsFor(L)) {
        SCOPED_TRACE(t.name);
        const std::vector<nlohmann::json> frames = Run(t);
        ASSERT_FALSE(frames.empty());
        ASSERT_TRUE(frames.front()["ball"]["owner"].is_null()) << "the throw did not free the ball";
        float farthest = 0;
        double wonAfter = -1;
        for (const nlohmann::json& f : frames) {
            const nlohmann::json& ball = f["ball"];
            if (!ball["owner"].is_null()) {
                wonAfter = f["time"].get<double>() - kThrowAt;
                break;
            }
            farthest = std::max(farthest, BeyondClamp(ball["p"], L));
        }
        EXPECT_GE(farthest, atTheBoards - 0.15f) << "the ball never reached the boards";
        EXPECT_GE(wonAfter, 0) << "nobody won the ball back";
        EXPECT_LE(wonAfter, kWonWithin);
    }
}

INSTANTIATE_TEST_SUITE_P(Stadiums, LooseBall, ::testing::ValuesIn(toop::StadiumLayouts()),
                         [](const auto& info) { return info.param.sceneName; });

}  // namespace
