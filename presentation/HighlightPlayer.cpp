/*
 * Replays the recorded goals by posing the live ball, footballers and camera from stored moments.
 * A button press starts clip 0; from then on LateUpdate advances the clip clock each frame, finds
 * the two moments around it and hands them to Show to blend. Running past a clip's last moment, or
 * a skip, moves to the next index, and an index past the last goal ends the replay. m_Clip carries
 * the whole state: -1 means idle.
 */
#include "presentation/HighlightPlayer.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Text.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/MatchRecorder.h"
#include "presentation/CameraControl.h"
#include "presentation/MatchScreens.h"

namespace Gameplay {

namespace {

// Null when there is no recorder, so callers test the pointer before the list's size.
const std::vector<GoalClip>* Goals() {
    MatchRecorder* r = MatchRecorder::m_Main.get();
    return r ? &r->m_Goals : nullptr;
}

// The broadcast view: low on the near touch line, a little behind the ball.
constexpr engine::Vector3 kCameraOffset{0, 5.5f, -13};

}  // namespace

void HighlightPlayer::Start() {
    if (m_HighlightBar) m_HighlightBar->SetActive(false);
    const auto* goals = Goals();
    if (m_HighlightsButton) m_HighlightsButton->SetActive(goals && !goals->empty());
}

void HighlightPlayer::BtnHighlights() {
    const auto* goals = Goals();
    // A press during a replay is ignored, so it can't restart the sequence from the first goal.
    if (playing() || !goals || goals->empty()) return;
    for (auto& obj : m_HideWhilePlaying)
        if (obj) obj->SetActive(false);
    if (m_HighlightBar) m_HighlightBar->SetActive(true);
    if (Ball* ball = Ball::MainBall.get())
        if (ball->m_RigidBody) ball->m_RigidBody->SetKinematic(true);  // the replay places it
    StartClip(0);
}

void HighlightPlayer::BtnSkipHighlight() {
    if (!playing()) return;
    StartClip(m_Clip + 1);
}

// The one place that moves between clips: callers pass m_Clip + 1 without a range check, because
// an index at or past the goal count finishes here.
void HighlightPlayer::StartClip(int index) {
    const auto* goals = Goals();
    if (!goals || index >= static_cast<int>(goals->size())) {
        Finish();
        return;
    }
    m_Clip = index;
    m_ClipTime = 0;
    const auto& score = (*goals)[index].score;
    // Which goal, then who scored it and the score after it (side 1 on the
    // left, as on the HUD; the name, read first, on the right).
    const GoalClip& clip = (*goals)[index];
    // Only the Persian first line goes through ToDisplayForm; the score and the scorer's name are
    // appended as they are. Index 0 of 3 goals reads as 1 of 3.
    std::string line = engine::ToDisplayForm("تکرار گل " + std::to_string(index + 1) + " از " +
                                             std::to_string(goals->size())) +
                       "\n" + ScoreLine(score[0], score[1]);
    if (!clip.scorer.empty()) line += "   " + clip.scorer;
    if (engine::Text* t = m_Caption.get()) t->text = line;
    world().log.Write("Highlights: goal " + std::to_string(index + 1) + " of " +
                      std::to_string(goals->size()) + " (" + std::to_string(score[0]) + "-" +
                      std::to_string(score[1]) + ")");
}

void HighlightPlayer::Finish() {
    // With -1, playing() turns false: LateUpdate goes idle and the highlights button works again.
    m_Clip = -1;
    if (m_HighlightBar) m_HighlightBar->SetActive(false);
    for (auto& obj : m_HideWhilePlaying)
        if (obj) obj->SetActive(true);
    world().log.Write("Highlights: done");
}

void HighlightPlayer::LateUpdate() {
    if (!playing()) return;
    const auto* goals = Goals();
    if (!goals || m_Clip >= static_cast<int>(goals->size())) {
        Finish();
        return;
    }
    const auto& moments = (*goals)[m_Clip].moments;
    // A goal without moments is passed over here, before front() and back(), which need a
    // non-empty list.
    if (moments.empty()) {
        StartClip(m_Clip + 1);
        return;
    }
    // Unscaled time keeps the replay's speed independent of the game's time scale.
    m_ClipTime += world().time.unscaledDeltaTime;
    const float at = moments.front().time + m_ClipTime;
    if (at > moments.back().time) {
        StartClip(m_Clip + 1);
        return;
    }
    // Finds the first moment later than `at`, which needs the moments sorted by time. With moments
    // at 10.0 and 10.1 and `at` 10.04, b is 10.1, a is 10.0 and the blend is 0.4. When `at` equals
    // the last time, both are the last moment, the span is 0 and the blend stays 0 instead of
    // dividing by zero.
    auto next = std::upper_bound(moments.begin(), moments.end(), at,
                                 [](float t, const MatchMoment& m) { return t < m.time; });
    const MatchMoment& b = next == moments.end() ? moments.back() : *next;
    const MatchMoment& a = next == moments.begin() ? b : *(next - 1);
    float span = b.time - a.time;
    Show(a, b, span > 0 ? (at - a.time) / span : 0);
}

void HighlightPlayer::Show(const MatchMoment& a, const MatchMoment& b, float blend) {
    engine::Vector3 ballAt = engine::Lerp(a.ball.position, b.ball.position, blend);
    if (Ball* ball = Ball::MainBall.get())
        ball->transform().SetPositionAndRotation(
            ballAt, engine::Quaternion::Slerp(a.ball.rotation, b.ball.rotation, blend));
    auto players = MatchRecorder::Footballers();
    MatchRecorder* rec = MatchRecorder::m_Main.get();
    for (size_t i = 0; i < players.size(); ++i) {
        Player* p = players[i];
        if (!p) continue;
        // Poses are matched by index alone, so the recorded list must have the order of
        // Footballers() and at least as many entries.
        const FootballerPose& pa = a.footballers[i];
        const FootballerPose& pb = b.footballers[i];
        p->transform().SetPositionAndRotation(
            engine::Lerp(pa.body.position, pb.body.position, blend),
            engine::Quaternion::Slerp(pa.body.rotation, pb.body.rotation, blend));
        engine::Animator* anim = p->m_Animator;
        // The animation comes from the earlier moment, unblended; a state index outside the
        // recorded names leaves the animator alone while the body still moves.
        if (anim && rec && pa.animState >= 0 && pa.animState < static_cast<int>(rec->m_StateNames.size())) {
            anim->Play(rec->m_StateNames[pa.animState], pa.animTime);
            anim->Advance(0);  // this frame shows the recorded pose
        }
    }
    if (CameraControl* cam = CameraControl::MainCameraControl.get()) {
        // The eye follows 85% of the ball's x at a fixed height and depth: a ball at x 40 puts it
        // at 34. It is placed before LookAt, which aims from the current position.
        engine::Vector3 eye{ballAt.x * 0.85f + kCameraOffset.x, kCameraOffset.y, kCameraOffset.z};
        cam->transform().SetPosition(eye);
        cam->transform().LookAt(ballAt);
    }
}

}  // namespace Gameplay
