// The match rules run on their own. With the stadium's presenter, its camera,
// its screens, its sound and its particles taken out of the scene before the
// first frame, an autopilot match plays its first half exactly as it does with
// them, and, continued at half time as the half-time screen would, plays on to
// its end: the rules neither need nor read what only a player sees and hears.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "match/MatchPresenter.h"
#include "teams/TeamControl.h"
#include "tests/support/HeadlessSession.h"

namespace {

namespace sessions = ::sessions;

// Every frame's state, ball and score, until the match ends. Without the
// half-time screen, the break is continued after three seconds.
std::string PlayDemo(bool withPresentation) {
    const auto dir = sessions::FreshTestDir("toop-sim-alone");
    toop::Options o = sessions::Headless("Court1", dir);
    o.demo = true;
    o.seed = 4;
    o.sets = {{"MatchMaxTime", "1"}};
    auto session = sessions::Start(o);
    if (!session) return {};
    engine::World& w = session->world();
    if (!withPresentation)
        for (const char* name :
             {"MatchPresenter", "MainCamera", "UISystem", "SoundGallery", "ParticleGallery"}) {
            engine::GameObject* obj = w.Find(name);
            EXPECT_NE(obj, nullptr) << name;
            if (obj) w.Destroy(obj);
        }
    std::ostringstream out;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        session->Frame(1.0f / 60.0f);
        if (frame == 0 && !withPresentation) {
            EXPECT_EQ(Gameplay::Presenter(), nullptr);
        }
        auto* gc = Gameplay::GameControl::m_Main.get();
        const auto* ball = Gameplay::Ball::MainBall.get();
        if (!gc || !ball) continue;
        const engine::Vector3 p = ball->transform().position();
        out << Gameplay::GameStateName(gc->GameState) << ' ' << p.x << ' ' << p.y << ' ' << p.z << ' '
            << gc->Team1->Score << '-' << gc->Team2->Score << '\n';
        if (gc->GameState == Gameplay::GameStates::End) break;
        if (!withPresentation && gc->GameState == Gameplay::GameStates::MatchHalf &&
            w.time.time - gc->StateStartTime > 3.0f)
            gc->ContinueHalfTime();
    }
    std::filesystem::remove_all(dir);
    return out.str();
}

TEST(MatchWithoutPresenter, PlaysTheSameMatchWithNoCameraScreensSoundOrParticles) {
    const std::string shown = PlayDemo(true);
    const std::string alone = PlayDemo(false);
    for (const std::string* run : {&shown, &alone}) ASSERT_NE(run->find("\nEnd "), std::string::npos) << *run;
    const auto firstHalf = [](const std::string& run) { return run.substr(0, run.find("MatchHalf")); };
    ASSERT_NE(shown.find("MatchHalf"), std::string::npos);
    EXPECT_EQ(firstHalf(alone), firstHalf(shown));
}

}  // namespace
