/*
 * Samples the ball and footballers every frame of Play and Goal into a short rolling queue. The
 * first Goal frame copies the queue's last seconds into a new clip. For as long as the Goal state
 * lasts, that clip's score and scorer are filled in, because Co_HandleGoal raises the score only
 * after a wait.
 */
#include "match/MatchRecorder.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "teams/TeamControl.h"

namespace Gameplay {

engine::Ref<MatchRecorder> MatchRecorder::m_Main;

std::array<Player*, 8> MatchRecorder::Footballers() {
    // Places are fixed and missing footballers stay null, so Team2's second footballer is at 5
    // even if Team1 is short.
    std::array<Player*, 8> out{};
    GameControl* gc = GameControl::m_Main.get();
    if (!gc) return out;
    TeamControl* sides[2] = {gc->Team1, gc->Team2};
    for (int s = 0; s < 2; ++s)
        if (sides[s])
            for (int p = 0; p < 4 && p < static_cast<int>(sides[s]->Players.size()); ++p)
                out[s * 4 + p] = sides[s]->Players[p];
    return out;
}

// Names are only ever appended here, so an index already stored in a moment keeps its meaning.
int MatchRecorder::StateIndex(const std::string& name) {
    if (name.empty()) return -1;
    auto it = std::find(m_StateNames.begin(), m_StateNames.end(), name);
    if (it != m_StateNames.end()) return static_cast<int>(it - m_StateNames.begin());
    m_StateNames.push_back(name);
    return static_cast<int>(m_StateNames.size()) - 1;
}

void MatchRecorder::LateUpdate() {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc) return;
    const bool goal = gc->GameState == GameStates::Goal;
    // Recording comes before KeepGoal so that the clip includes the goal's own frame. wasGoal_
    // limits KeepGoal to the first frame of each Goal state.
    if (gc->GameState == GameStates::Play || goal) Record();
    if (goal && !wasGoal_) KeepGoal();
    if (goal && !m_Goals.empty() && gc->Team1 &&
        gc->Team2) {  // the score counts the goal once the routine has run
        GoalClip& clip = m_Goals.back();
        // The previous clip holds the score before this goal, 0-0 for the first. From {1, 0} to
        // {1, 1}, Team2 scored. Until the score rises no side matches, the scorer stays empty and
        // the next frame tries again.
        const std::array<int, 2> before =
            m_Goals.size() > 1 ? m_Goals[m_Goals.size() - 2].score : std::array<int, 2>{};
        clip.score = {gc->Team1->Score, gc->Team2->Score};
        for (int side = 0; side < 2 && clip.scorer.empty(); ++side) {
            TeamControl* team = side == 0 ? gc->Team1 : gc->Team2;
            Player* last = team->LastBallPlayer.get();
            if (clip.score[side] > before[side] && last && last->PlayerData)
                clip.scorer = last->PlayerData->m_TitleFarsi;
        }
    }
    wasGoal_ = goal;
}

void MatchRecorder::Record() {
    MatchMoment m;
    m.time = world().time.time;
    if (Ball* ball = Ball::MainBall.get())
        m.ball = {ball->transform().position(), ball->transform().rotation()};
    auto players = Footballers();
    for (size_t i = 0; i < players.size(); ++i) {
        Player* p = players[i];
        if (!p) continue;
        m.footballers[i].body = {p->transform().position(), p->transform().rotation()};
        if (engine::Animator* a = p->m_Animator) {
            m.footballers[i].animState = StateIndex(a->GetCurrentStateName());
            m.footballers[i].animTime = a->normalizedTime();
        }
    }
    // The queue is trimmed to six seconds of game time, one more than a clip takes.
    recent_.push_back(m);
    while (!recent_.empty() && recent_.front().time < m.time - kKeepSeconds) recent_.pop_front();
}

void MatchRecorder::KeepGoal() {
    if (recent_.empty()) return;
    GoalClip clip;
    // Counted back from the newest moment: if that is at 100 s, the clip starts at 95 s.
    const float from = recent_.back().time - kClipSeconds;
    for (const MatchMoment& m : recent_)
        if (m.time >= from) clip.moments.push_back(m);
    m_Goals.push_back(std::move(clip));
}

}  // namespace Gameplay
