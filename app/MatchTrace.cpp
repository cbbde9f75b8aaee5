/*
 * Turns the state of the running game into JSON text, one object per call. TraceFrame and Summary
 * look up the current GameControl through its static m_Main and hand it, with a local Json writer,
 * to helpers that append to whatever object is open, so the order of calls is the order of the
 * output. With no GameControl the match keys are still written, holding "none", zeros or empty
 * containers, so a reader finds the same top-level keys in every frame.
 */
#include "app/MatchTrace.h"

#include "app/Json.h"
#include "engine/physics/Physics.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "screens/UISystem.h"
#include "teams/AIPlayerControl.h"
#include "teams/TeamControl.h"

using Gameplay::Ball;
using Gameplay::GameControl;
using Gameplay::Player;
using Gameplay::TeamControl;

namespace toop {

namespace {

const char* ControlName(Gameplay::ControlTypes c) {
    switch (c) {
        case Gameplay::ControlTypes::AI:
            return "AI";
        case Gameplay::ControlTypes::Player:
            return "Player";
        default:
            return "None";
    }
}

// The conditional applies to the whole test: 2 for a match that is under way and whose Team2 is
// this team, otherwise 1. A null gc therefore gives side 1, as does a team that is neither of the
// two.
int SideOf(const GameControl* gc, const TeamControl* team) { return gc && team == gc->Team2 ? 2 : 1; }

// Writes a bare value, so the caller must have written the key first. A ball without an owner
// becomes null rather than an object with made-up numbers.
void WriteOwner(Json& j, const GameControl* gc, const Player* p) {
    if (!p) {
        j.Null();
        return;
    }
    j.BeginObject().FieldInt("side", SideOf(gc, p->PlayerTeam)).FieldInt("place", p->PlayerID).EndObject();
}

// Lists Team1's players before Team2's, skipping empty teams and empty places, so an entry's index
// in the array does not identify a player; side and place do.
void WritePlayers(Json& j, const GameControl* gc) {
    j.BeginArray("players");
    if (gc) {
        for (const TeamControl* team : {gc->Team1, gc->Team2}) {
            if (!team) continue;
            for (const Player* p : team->Players) {
                if (!p) continue;
                j.BeginObject();
                j.FieldInt("side", SideOf(gc, team)).FieldInt("place", p->PlayerID);
                j.Key("p").Vec(p->transform().position());
                j.Key("facing").Vec(p->transform().forward());
                j.Field("state", Gameplay::PlayerStateName(p->PlayerState));
                j.Field("job", p->AIControl ? Gameplay::JobName(p->AIControl->Job) : "None");
                j.Field("control", ControlName(p->ControlType));
                j.FieldBool("ownBall", p->OwnBall);
                j.Field("sprintPower", p->SprintPower);
                j.Field("shotChargePower", p->ShotChargePower);
                j.Field("speedFactor", p->m_SpeedFactor);
                j.EndObject();
            }
        }
    }
    j.EndArray();
}

// Reads exactly the elements 0 and 1, so arr needs at least two.
template <class T>
void Pair(Json& j, const char* key, const T& arr) {
    j.BeginArray(key).Num(arr[0]).Num(arr[1]).EndArray();
}

// Adds its fields to the object the caller has open, which is how the trace and the summary come
// to share the same state, matchTime and score keys.
void WriteMatch(Json& j, const GameControl* gc) {
    j.Field("state", gc ? Gameplay::GameStateName(gc->GameState) : "none");
    j.Field("matchTime", gc ? gc->MatchTime : 0.0);
    j.BeginArray("score");
    j.Int(gc && gc->Team1 ? gc->Team1->Score : 0).Int(gc && gc->Team2 ? gc->Team2->Score : 0);
    j.EndArray();
}

}  // namespace

std::string TraceFrame(const engine::World& world, const std::vector<std::string>& logLines) {
    const GameControl* gc = GameControl::m_Main.get();
    const Ball* ball = Ball::MainBall.get();
    Json j;
    j.BeginObject();
    j.FieldInt("frame", world.time.frameCount);
    j.Field("time", world.time.time).Field("realTime", world.time.realtimeSinceStartup);
    j.Field("timeScale", world.time.timeScale);
    j.Field("scene", world.activeSceneName());
    WriteMatch(j, gc);
    j.Key("ball");
    if (ball) {
        j.BeginObject();
        j.Key("p").Vec(ball->transform().position());
        // A ball without a rigid body is reported with zero velocity, so "v" is present whenever
        // the ball is.
        j.Key("v").Vec(ball->m_RigidBody ? ball->m_RigidBody->velocity() : engine::Vector3{});
        j.FieldBool("kinematic", ball->isKinematic());
        j.Key("owner");
        WriteOwner(j, gc, ball->Owner.get());
        j.EndObject();
    } else {
        j.Null();
    }
    WritePlayers(j, gc);
    j.BeginArray("screens");
    if (const UISystem* ui = UISystem::m_Main.get())
        for (const auto& name : ui->OpenScreenNames()) j.Str(name);
    j.EndArray();
    j.BeginArray("log");
    for (const auto& line : logLines) j.Str(line);
    j.EndArray();
    j.EndObject();
    // In lockstep Session::Frame removes the last character of this text, taking it for the
    // object's closing brace, and appends scriptTime. Nothing may follow that brace.
    return j.str();
}

std::string Summary(const engine::World& world) {
    const GameControl* gc = GameControl::m_Main.get();
    Json j;
    j.BeginObject();
    j.Field("scene", world.activeSceneName());
    WriteMatch(j, gc);
    j.FieldInt("frames", world.time.frameCount);
    j.Field("time", world.time.time);
    j.Key("stats").BeginObject();
    // Without a match "stats" stays an empty object.
    if (gc) {
        Pair(j, "possession", gc->m_Stat_TeamPossession);
        Pair(j, "shots", gc->m_Stat_ShotCount);
        Pair(j, "passes", gc->m_Stat_PassCount);
        Pair(j, "tackles", gc->m_Stat_TackleCount);
        Pair(j, "fouls", gc->m_Stat_FoulCount);
        Pair(j, "outs", gc->m_Stat_OutCount);
        Pair(j, "corners", gc->m_Stat_CornerCount);
    }
    j.EndObject();
    j.EndObject();
    return j.str();
}

}  // namespace toop
