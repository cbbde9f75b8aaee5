#pragma once
// A headless match in a stadium scene, driven frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/Session.h"
#include "engine/physics/Physics.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "match/Goal.h"
#include "teams/TeamControl.h"
#include "tests/support/HeadlessSession.h"

namespace toop::testing {

class MatchFixture : public ::testing::Test {
protected:
    std::filesystem::path dataDir;
    std::unique_ptr<Session> session;
    std::string platform = "desktop";
    bool fullPresentation = false;  // headless runs skip what only a window shows

    void StartMatch(std::vector<std::pair<std::string, std::string>> sets = {},
                    const std::string& scene = "Court1") {
        dataDir = sessions::FreshTestDir("toop-test");
        Options o = sessions::Headless(scene, dataDir);
        o.sets = std::move(sets);
        o.platform = platform;
        o.fullPresentation = fullPresentation;
        // The computer's plain brain, whose rules these tests describe.
        o.difficulty = "easy";
        session = sessions::Start(o);
        ASSERT_TRUE(session);
        Step();  // the match controller's first frame
    }
    void TearDown() override {
        session.reset();
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) session->Frame(dt);
    }
    void StepSeconds(float s, float dt = 1.0f / 60.0f) { Step(static_cast<int>(s / dt + 0.5f), dt); }
    engine::World& world() { return session->world(); }
    Gameplay::GameControl& gc() { return *Gameplay::GameControl::m_Main; }
    Gameplay::Ball& ball() { return *Gameplay::Ball::MainBall; }
    // Ends the intro and starts play as the kick-off kick would.
    void KickOff() {
        gc().EndMatchIntro();
        Step();
        gc().StartState(Gameplay::GameStates::Play);
    }
    // Frees the ball and puts it at a point with a velocity.
    void PlaceBall(engine::Vector3 p, engine::Vector3 v = {}) {
        gc().ReleaseBall();
        ball().transform().SetPosition(p);
        ball().m_RigidBody->SetVelocity(v);
    }
    engine::Vector3 InsideGoal(const Gameplay::Goal* g) { return g->bound.center; }
};

}  // namespace toop::testing
