#include "bench/ScriptedUser.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "match/Goal.h"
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

// Distance on the ground from p to the segment a-b.
float ToSegment(Vector3 p, Vector3 a, Vector3 b) {
    const float ex = b.x - a.x, ez = b.z - a.z, len2 = ex * ex + ez * ez;
    float t = len2 > 1e-6f ? ((p.x - a.x) * ex + (p.z - a.z) * ez) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(a.x + ex * t - p.x, a.z + ez * t - p.z);
}

// How near any of `side`'s footballers (from place `from` on) comes to the line a-b.
float LineClearance(const TeamControl& side, int from, Vector3 a, Vector3 b) {
    float c = 1e9f;
    for (int i = from; i < side.PlayerCount; ++i)
        if (const Player* o = side.PlayerAt(i)) c = std::min(c, ToSegment(o->transform().position(), a, b));
    return c;
}

// Half the width of the goal at `centre`, as the posts show it.
float GoalHalfWidth(const GameControl& gc, Vector3 centre) {
    for (const Gameplay::Goal* g : {gc.Goal1, gc.Goal2})
        if (g && (g->bound.center.x > 0) == (centre.x > 0)) return g->bound.extents.z;
    return 3;
}

// Where a shot goes, as a player soon learns it: along the footballer's
// facing, pulled in towards the middle of the goal (to about a third of
// where the facing meets the goal line).
float ShotLandsAt(Vector3 ball, float fx, float fz, Vector3 goal) {
    const float along = (goal.x - ball.x) / fx;
    return std::clamp(0.3f * (ball.z + fz * along), -5.5f, 5.5f);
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
    if (owner != p) chargeFrom_ = -1;
    if (owner == p) {
        if (style_ == Style::AllRound) {
            AllRoundAttack(keys, now, *p, me, them);
            return finish();
        }
        Arrows(keys, goal.x - here.x, goal.z - here.z);
        if (engine::FlatDistance(here, goal) < 14 && now >= nextKick_) {
            Tap(Shoot, now, 0.1f);
            nextKick_ = now + 1;
        }
        return finish();
    }
    passTo_ = nullptr;
    const bool theyHaveIt = owner && owner->PlayerTeam == &them;
    if (theyHaveIt && style_ == Style::AllRound) {
        AllRoundDefend(keys, now, *p, me, *owner);
        return finish();
    }
    const Vector3 target = owner || b.y < 2 ? b : ball->LandPosition;
    Arrows(keys, target.x - here.x, target.z - here.z);
    if (style_ == Style::AllRound)
        keys[Sprint] = p->SprintPower > 0.2f && engine::FlatDistance(here, target) > 4;
    if (theyHaveIt && engine::FlatDistance(here, b) < 2.2f && now >= nextKick_) {
        Tap(Shoot, now, 0.05f);
        nextKick_ = now + 1;
    }
    return finish();
}

void ScriptedUser::AllRoundAttack(Keys& keys, float now, Player& p, TeamControl& mine, TeamControl& them) {
    GameControl* gc = GameControl::m_Main.get();
    const Vector3 here = p.transform().position();
    const Vector3 b = Gameplay::Ball::MainBall->transform().position();
    const Vector3 goal = them.GoalCenter;
    const float attack = goal.x > here.x ? 1.0f : -1.0f;
    if (passTo_) {
        // Turned towards the team-mate a moment ago: now the pass.
        const Vector3 m = passTo_->transform().position();
        Arrows(keys, m.x - here.x, m.z - here.z);
        if (now >= passAt_) {
            Tap(Pass, now, 0.05f);
            nextKick_ = now + 1;
            passTo_ = nullptr;
        }
        return;
    }
    const Player* keeper = them.PlayerAt(0);
    const float toGoal = engine::FlatDistance(here, goal);
    bool pressed = false;  // an opponent close enough to take the ball soon
    for (int i = 1; i < them.PlayerCount; ++i)
        if (const Player* o = them.PlayerAt(i);
            o && engine::FlatDistance(o->transform().position(), here) < 3)
            pressed = true;
    // Of the three facings towards goal, the one whose shot goes in and
    // passes farthest from the keeper, through no defender (-1: none).
    const float halfWidth = GoalHalfWidth(*gc, goal);
    float best = -1, bestZ = 0;
    for (float fz : {0.0f, 1.0f, -1.0f}) {
        const float lands = ShotLandsAt(b, attack, fz, goal);
        if (std::fabs(lands - goal.z) > halfWidth - 0.8f) continue;
        const Vector3 end{goal.x, 0, lands};
        if (LineClearance(them, 1, b, end) < 1.2f) continue;
        const float fromKeeper = keeper ? ToSegment(keeper->transform().position(), b, end) : 9;
        if (fromKeeper > best) best = fromKeeper, bestZ = fz;
    }
    if (chargeFrom_ >= 0) {
        // Charging: the aim follows the best facing; the shot goes once the
        // charge is full and the keeper is beaten, or at once when closed down.
        const float charged = now - chargeFrom_;
        if (best >= 0) aimX_ = attack, aimZ_ = bestZ;
        Arrows(keys, aimX_, aimZ_);
        const bool release = (charged >= 0.85f && best >= 1.6f) || (pressed && charged >= 0.2f) ||
                             (toGoal < 7 && charged >= 0.2f);
        keys[Shoot] = !release;
        if (release) chargeFrom_ = -1, nextKick_ = now + 1;
        return;
    }
    if (toGoal < 20 && now >= nextKick_ && !p.m_BallInHand && best >= 0) {
        chargeFrom_ = now;
        aimX_ = attack, aimZ_ = bestZ;
        keys[Shoot] = true;
        Arrows(keys, aimX_, aimZ_);
        return;
    }
    Vector3 dir{goal.x - here.x, 0, goal.z - here.z};
    dir = dir.normalized();
    if ((pressed || OpponentAhead(them, here, dir, 3.5f) || p.m_BallInHand) && now >= nextKick_) {
        // Closed down: a pass to the team-mate farthest forward whose lane is free.
        const Player* bestMate = nullptr;
        float bestAhead = -1e9f;
        for (int i = 1; i < mine.PlayerCount; ++i) {
            const Player* m = mine.PlayerAt(i);
            if (!m || m == &p) continue;
            const Vector3 mp = m->transform().position();
            const float d = engine::FlatDistance(mp, here);
            if (d < 4 || d > 20 || LineClearance(them, 0, b, mp) < 1.5f) continue;
            const float ahead = (mp.x - here.x) * attack;
            if (ahead > bestAhead) bestAhead = ahead, bestMate = m;
        }
        if (bestMate && (bestAhead > -4 || p.m_BallInHand)) {
            passTo_ = bestMate;
            passAt_ = now + 0.2f;
            const Vector3 m = bestMate->transform().position();
            Arrows(keys, m.x - here.x, m.z - here.z);
            return;
        }
    }
    // Dribble on, round an opponent in the way, to the side with more room.
    float dz = goal.z - here.z;
    if (OpponentAhead(them, here, dir, 5)) dz += here.z > 0 ? -6 : 6;
    Arrows(keys, goal.x - here.x, dz);
    keys[Sprint] = p.SprintPower > 0.3f && toGoal > 22;
}

void ScriptedUser::AllRoundDefend(Keys& keys, float now, Player& p, TeamControl& mine, Player& carrier) {
    const Vector3 here = p.transform().position();
    const Vector3 b = Gameplay::Ball::MainBall->transform().position();
    const Vector3 c = carrier.transform().position(), v = carrier.PhysicsVelocity();
    Vector3 toGoal{mine.GoalCenter.x - c.x, 0, mine.GoalCenter.z - c.z};
    const float goalDistance = toGoal.magnitude();
    toGoal = goalDistance > 1e-3f ? toGoal / goalDistance : Vector3{};
    auto goalSide = [&](Vector3 q) { return (q.x - c.x) * toGoal.x + (q.z - c.z) * toGoal.z > 0.3f; };
    // Z hands the control to the team-mate nearest the ball (the next nearest
    // when this one is): worth it when he is goal-side and near the carrier.
    const Player* next =
        mine.ClosestPlayersToBall[0] == &p ? mine.ClosestPlayersToBall[1] : mine.ClosestPlayersToBall[0];
    if (!goalSide(here) && now >= nextSwitch_ && next && goalSide(next->transform().position()) &&
        engine::FlatDistance(next->transform().position(), c) < 6) {
        Tap(Pass, now, 0.05f);
        nextSwitch_ = now + 1;
    }
    // Between the carrier and the goal, a step ahead of his run.
    Vector3 target = c + v * 0.3f + toGoal * 1.2f;
    if (!goalSide(here)) {
        // Behind him: round him to the goal side first.
        target = c + toGoal * 2.5f + v * 0.5f;
    }
    Arrows(keys, target.x - here.x, target.z - here.z);
    keys[Sprint] = p.SprintPower > 0.2f && engine::FlatDistance(here, target) > 3;
    const float reach = engine::FlatDistance(here, b);
    // A slide from behind by the own goal could knock the ball into the net.
    const bool risky = !goalSide(here) && goalDistance < 8;
    if (reach < 2.2f && !risky && now >= nextKick_ && p.CanTackle) {
        const Vector3 at = b + v * 0.2f;
        keys = Keys{};
        Arrows(keys, at.x - here.x, at.z - here.z);
        Tap(Shoot, now, 0.05f);
        nextKick_ = now + 1;
    }
}

}  // namespace bench
