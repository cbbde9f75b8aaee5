// Autopilot: the computer plays the user's side too, its controlled footballer
// included; without it the user's side waits for the user.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Session.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "teams/TeamControl.h"
#include "tests/support/HeadlessSession.h"

using Gameplay::ControlTypes;
using Gameplay::GameControl;
using Gameplay::GameStates;

namespace toop::testing {

enum class Mode { UsersGame, Autopilot, Demo };

class Autopilot : public ::testing::TestWithParam<Mode> {
protected:
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dataDir);
    }
    void Start(Mode mode) {
        dataDir = (std::filesystem::temp_directory_path() / ("toop-autopilot-" + std::to_string(::getpid())))
                      .string();
        Options o = sessions::Headless("Court1", dataDir);
        o.autopilot = mode == Mode::Autopilot;
        o.demo = mode == Mode::Demo;  // the README's headless demo
        session = sessions::Start(o);
        ASSERT_TRUE(session);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) session->Frame(1.0f / 60);
    }
    GameControl& gc() { return *GameControl::m_Main; }
    std::string dataDir;
    std::unique_ptr<Session> session;
};

TEST_P(Autopilot, HandsTheUsersSideToTheBrainsOnlyWhenAsked) {
    const bool autopilot = GetParam() != Mode::UsersGame;
    Start(GetParam());
    Seconds(0.5f);
    gc().EndMatchIntro();  // side 1 kicks off the first half
    session->Frame(1.0f / 60);
    Gameplay::Player* taker = gc().Team1->Players[3];
    ASSERT_TRUE(taker->OwnBall);
    EXPECT_EQ(gc().Team1->ControlType, autopilot ? ControlTypes::AI : ControlTypes::Player);
    EXPECT_EQ(taker->ControlType, autopilot ? ControlTypes::AI : ControlTypes::Player);
    for (Gameplay::Player* p : gc().Team2->Players) EXPECT_EQ(p->ControlType, ControlTypes::AI);
    // The computer takes the kick-off a second in; the user's stays untaken.
    Seconds(1.5f);
    EXPECT_EQ(gc().GameState, autopilot ? GameStates::Play : GameStates::ReadyToStart);
    EXPECT_EQ(taker->OwnBall, !autopilot);
    EXPECT_EQ(gc().m_Stat_PassCount[0], autopilot ? 1 : 0);
    // Under autopilot nobody of side 1 is ever steered by the user.
    Seconds(20);
    if (autopilot) {
        for (Gameplay::Player* p : gc().Team1->Players) EXPECT_EQ(p->ControlType, ControlTypes::AI);
    }
}

void PrintTo(Mode mode, std::ostream* os) {
    switch (mode) {
        case Mode::UsersGame:
            *os << "UsersGame";
            break;
        case Mode::Autopilot:
            *os << "Autopilot";
            break;
        case Mode::Demo:
            *os << "Demo";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Autopilot, ::testing::Values(Mode::UsersGame, Mode::Autopilot, Mode::Demo),
                         ::testing::PrintToStringParamName());

}  // namespace toop::testing
