#pragma once
// A headless match with its footballers, and a keyboard that tests hold and
// tap frame by frame.
#include <set>

#include "engine/core/World.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "footballers/PlayerPhysics.h"
#include "match/Court.h"
#include "scenes/FootballerTemplates.h"
#include "teams/AIPlayerControl.h"
#include "teams/InputControl.h"
#include "teams/PlayerCreator.h"
#include "tests/sim/match/MatchFixture.h"

namespace toop::testing {

class FootballerMatch : public MatchFixture {
protected:
    std::set<engine::KeyCode> held;

    // A match in its intro, footballers created and started.
    void StartFootballMatch(std::vector<std::pair<std::string, std::string>> sets = {},
                            const std::string& traceFile = "") {
        dataDir = sessions::FreshTestDir("toop-fb");
        Options o = sessions::Headless("Court1", dataDir);
        o.sets = std::move(sets);
        o.traceFile = traceFile;
        // The computer's plain brain, whose rules these tests describe.
        o.difficulty = "easy";
        session = sessions::Start(o);
        ASSERT_TRUE(session);
        // The stadium scene may not add the footballers' services yet.
        if (!world().HasTemplate("Footballer")) RegisterFootballerTemplates(world(), session->assets());
        if (!world().FindObjectOfType<Gameplay::PlayerCreator>())
            AddFootballerServices(world(), session->assets());
        world().hooks.readInput = [this](engine::World& w) {
            for (int k = 1; k < static_cast<int>(engine::KeyCode::Count); ++k) {
                auto key = static_cast<engine::KeyCode>(k);
                bool want = held.count(key) > 0;
                if (w.input.GetKey(key) != want) w.input.SetKey(key, want);
            }
        };
        Step(3);  // the controller's start, then the footballers'
        // These tests check the footballers' own rules: the computer's brains
        // stand aside. Tests of the brains switch them on.
        Brains(false);
    }
    // Switches every footballer's brain on or off (off: it stands still).
    void Brains(bool on) {
        for (int s : {1, 2})
            for (Gameplay::Player* p : side(s).Players)
                if (p && p->AIControl) p->AIControl->SetEnabled(on);
    }
    // The kick-off set-up, waited until a pass can be picked up (CatchBallDelay).
    void ReadyForKickOff() {
        gc().EndMatchIntro();
        Step();
        while (world().time.time < 2.5f) Step();
    }
    // Kick-off set-up and play on at once, with the footballers out of the way.
    void PlayFromKickOff() {
        ReadyForKickOff();
        gc().StartState(Gameplay::GameStates::Play);
    }

    void Hold(engine::KeyCode k) { held.insert(k); }
    void Release(engine::KeyCode k) { held.erase(k); }
    void ReleaseAll() { held.clear(); }
    // Holds a key for a number of frames, then lets it go (one more frame).
    void Tap(engine::KeyCode k, int frames = 1) {
        Hold(k);
        Step(frames);
        Release(k);
        Step();
    }

    Gameplay::TeamControl& side(int s) { return s == 1 ? *gc().Team1 : *gc().Team2; }
    Gameplay::Player& at(int s, int place) { return *side(s).Players[place]; }
    Gameplay::Player* controlled() {
        for (Gameplay::Player* p : side(1).Players)
            if (p->ControlType == Gameplay::ControlTypes::Player) return p;
        return nullptr;
    }
    Gameplay::InputControl& input() { return *Gameplay::InputControl::m_Current; }
    engine::Vector3 pos(const Gameplay::Player& p) { return p.transform().position(); }
    float speedOf(const Gameplay::Player& p) { return p.m_PlayerPhysics->m_Velocity.magnitude(); }
    float Heading(const Gameplay::Player& p) {
        engine::Vector3 f = p.transform().forward();
        return std::atan2(f.x, f.z) * engine::kRad2Deg;
    }
    // Puts a footballer somewhere, facing a direction, at rest.
    void Put(Gameplay::Player& p, engine::Vector3 where, engine::Vector3 facing = {1, 0, 0}) {
        p.transform().SetPosition(where);
        p.transform().SetForward(facing);
        p.m_PlayerPhysics->m_Velocity = {};
    }
    // Hands the ball to a footballer as a pick-up would.
    void GiveBall(Gameplay::Player& p) {
        gc().ReleaseBall();
        gc().GiveBallToPlayer(&p);
        ball().Attach(&p);
        p.PlayerTeam->SetControlForPlayer(&p);
        ball().transform().SetPosition(p.BallBonePosition());
    }
    // Moves every footballer far off to one corner so that none gets in the way.
    void ClearThePitch() {
        for (int s : {1, 2})
            for (int i = 0; i < 4; ++i) Put(at(s, i), {-15.0f + 2 * i, 0, s == 1 ? -10.0f : 10.0f});
    }
};

}  // namespace toop::testing
