#include "bench/ScriptedUser.h"

#include <cmath>

#include "engine/input/Input.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "teams/TeamControl.h"

using engine::KeyCode;
using engine::Vector3;
using Gameplay::GameControl;
using Gameplay::GameStates;
using Gameplay::Player;
using Gameplay::TeamControl;

namespace bench {

namespace {
constexpr KeyCode kKeys[] = {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                             KeyCode::Z,       KeyCode::X,         KeyCode::C,         KeyCode::S};

// An opponent standing within `reach` in front of p along dir.
bool OpponentAhead(const TeamControl& other, Vector3 p, Vector3 dir, float reach) {
    for (int i = 0; i < other.PlayerCount; ++i) {
        const Player* o = other.PlayerAt(i);
        if (!o) continue;
        Vector3 to = o->transform().position() - p;
        to.y = 0;
        const float d = to.magnitude();
        if (d < reach && d > 1e-3f && (to.x * dir.x + to.z * dir.z) / d > 0.5f) return true;
    }
    return false;
}
}  // namespace

const char* StyleName(Style s) {
    switch (s) {
        case Style::Still:
            return "stands still";
        case Style::Runner:
            return "runs at goal";
        default:
            return "all-round";
    }
}

void ScriptedUser::Tap(Key k, float now, float seconds) { holdUntil_[k] = now + seconds; }

void ScriptedUser::Arrows(Keys& keys, float dx, float dz) const {
    const float d = std::hypot(dx, dz);
    if (d < 0.3f) return;
    // Eight directions, as a person on arrow keys has.
    keys[Right] = dx > 0.38f * d;
    keys[Left] = dx < -0.38f * d;
    keys[Up] = dz > 0.38f * d;
    keys[Down] = dz < -0.38f * d;
}

void ScriptedUser::Frame(engine::World& w) {
    const float now = w.time.time;
    pending_.emplace_back(now, Decide(w));
    // What was decided a reaction time ago is what the fingers do now.
    Keys act{};
    while (!pending_.empty() && pending_.front().first <= now - reaction_ + 1e-6f) {
        act = pending_.front().second;
        pending_.pop_front();
        last_ = act;
    }
    for (int k = 0; k < KeyCount; ++k) w.input.SetKey(kKeys[k], last_[k]);
}

ScriptedUser::Keys ScriptedUser::Decide(engine::World& w) {
    Keys keys{};
    const float now = w.time.time;
    GameControl* gc = GameControl::m_Main.get();
    Gameplay::Ball* ball = Gameplay::Ball::MainBall.get();
    auto held = [&](Key k) { return holdUntil_[k] > now; };
    auto finish = [&]() {
        for (int k = Pass; k < KeyCount; ++k) keys[k] = keys[k] || held(static_cast<Key>(k));
        return keys;
    };
    if (!gc || !ball || !gc->Team1 || !gc->Team1->OtherTeam) return finish();
    TeamControl& me = *gc->Team1;
    TeamControl& them = *me.OtherTeam;
    Player* p = me.PlayerAt(me.InControlPlayer);
    if (gc->GameState == GameStates::ReadyToStart) {
        // Every style takes its kick-off: the match must go on.
        if (me.Attack && p && p->OwnBall && now >= nextKick_ && now - gc->StateStartTime > 1) {
            Tap(Pass, now, 0.05f);
            nextKick_ = now + 1;
        }
        return finish();
    }
    if (gc->GameState != GameStates::Play || !p || style_ == Style::Still) return finish();

    const Vector3 here = p->transform().position(), b = ball->transform().position();
    const Vector3 goal = them.GoalCenter;
    Player* owner = ball->Owner.get();
    if (owner == p) {
        const float toGoal = engine::FlatDistance(here, goal);
        if (style_ == Style::Runner) {
            Arrows(keys, goal.x - here.x, goal.z - here.z);
            if (toGoal < 14 && now >= nextKick_) {
                Tap(Shoot, now, 0.1f);
                nextKick_ = now + 1;
            }
            return finish();
        }
        // All-round: a charged shot at the corner away from the keeper.
        const Player* keeper = them.PlayerAt(0);
        const float corner = keeper && keeper->transform().position().z > goal.z ? -4.5f : 4.5f;
        if (chargeUntil_ > now) {
            Arrows(keys, goal.x - here.x, goal.z + corner - here.z);
            keys[Shoot] = true;
            return finish();
        }
        if (toGoal < 20 && now >= nextKick_) {
            chargeUntil_ = now + 0.85f;
            nextKick_ = now + 1.5f;
            keys[Shoot] = true;
            Arrows(keys, goal.x - here.x, goal.z + corner - here.z);
            return finish();
        }
        Vector3 dir{goal.x - here.x, 0, goal.z - here.z};
        dir = dir.normalized();
        if (OpponentAhead(them, here, dir, 3.5f) && now >= nextKick_) {
            Tap(Pass, now, 0.05f);
            nextKick_ = now + 1;
        }
        // Round an opponent in the way: a step to the open side.
        float dz = goal.z - here.z;
        if (OpponentAhead(them, here, dir, 5)) dz += here.z > 0 ? -6 : 6;
        Arrows(keys, goal.x - here.x, dz);
        keys[Sprint] = p->SprintPower > 0.3f && toGoal > 22;
        return finish();
    }
    chargeUntil_ = -1;
    const bool theyHaveIt = owner && owner->PlayerTeam == &them;
    Vector3 target = owner || b.y < 2 ? b : ball->LandPosition;
    if (theyHaveIt && style_ == Style::AllRound) {
        // Goal-side of the carrier, a step ahead of his run.
        const Vector3 v = owner->PhysicsVelocity();
        target = b + v * 0.25f;
    }
    Arrows(keys, target.x - here.x, target.z - here.z);
    if (style_ == Style::AllRound)
        keys[Sprint] = p->SprintPower > 0.2f && engine::FlatDistance(here, target) > 4;
    if (theyHaveIt && engine::FlatDistance(here, b) < 2.2f && now >= nextKick_) {
        Tap(Shoot, now, 0.05f);
        nextKick_ = now + 1;
    }
    return finish();
}

}  // namespace bench
