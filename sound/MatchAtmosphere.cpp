/*
 * Drives the crowd's volume and the one-off match sounds by polling the match every frame. Start
 * records the current goal total and game state, and Update compares against them, so a cue sounds
 * on a change and not on every frame that follows. The crowd's volume instead drifts steadily
 * towards a target set by the ball's position.
 */
#include "sound/MatchAtmosphere.h"

#include <algorithm>
#include <cmath>

#include "data/DataStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundGallery.h"
#include "teams/TeamControl.h"

namespace Gameplay {

namespace {

int GoalsOf(const GameControl& gc) {
    return (gc.Team1 ? gc.Team1->Score : 0) + (gc.Team2 ? gc.Team2->Score : 0);
}

}  // namespace

float MatchAtmosphere::CrowdTarget(float x, float halfLength) const {
    if (halfLength <= 0) return CrowdQuietVolume;
    // With the default settings, a ball at 35 on a half-length of 50 gives (0.7 - 0.4) / 0.6 =
    // 0.5, which eases to 0.5 and a volume of 0.575. The lower bound on the divisor covers a
    // SwellFrom of 1.
    const float along =
        std::clamp((std::abs(x) / halfLength - SwellFrom) / std::max(1e-3f, 1 - SwellFrom), 0.0f, 1.0f);
    const float eased = along * along * (3 - 2 * along);
    return CrowdQuietVolume + (CrowdLoudVolume - CrowdQuietVolume) * eased;
}

void MatchAtmosphere::Start() {
    if (GameControl* gc = GameControl::m_Main.get()) {
        lastGoals_ = GoalsOf(*gc);
        lastState_ = gc->GameState;
    }
    if (engine::AudioSource* crowd = m_Crowd.get()) {
        crowd->volume = CrowdQuietVolume;
        crowd->Play();
    }
}

void MatchAtmosphere::Update() {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc) return;
    if (engine::AudioSource* crowd = m_Crowd.get()) {
        const Ball* ball = Ball::MainBall.get();
        const Court* court = Court::MainCourt.get();
        const float target = ball && court ? CrowdTarget(ball->transform().position().x, court->FieldSize.x)
                                           : CrowdQuietVolume;
        // Limits the change per frame, so going from quiet to loud takes about 0.7 s even if the
        // ball jumps.
        const float step = VolumeChangePerSecond * time().deltaTime;
        crowd->volume += std::clamp(target - crowd->volume, -step, step);
    }
    const int goals = GoalsOf(*gc);
    if (goals > lastGoals_) {
        SoundGallery::PlaySound("CrowdCheer");
        world().log.Write("Crowd: cheer");
    }
    // Stored even when the total falls, so a score reset makes no sound and the next goal still
    // cheers.
    lastGoals_ = goals;
    const GameStates state = gc->GameState;
    if (state != lastState_) {
        if (state == GameStates::GoalKick || state == GameStates::CornerKick) {
            SoundGallery::PlaySound("CrowdGroan");
            world().log.Write("Crowd: groan");
        } else if (state == GameStates::End) {
            // The stored mute setting holds for the match's music as for the menu's.
            const bool muted = m_DataStorage && m_DataStorage->MuteMusic;
            // The setting is checked here because StartMusic plays without consulting it.
            MusicPlayer* music = MusicPlayer::Current.get();
            if (music && !muted) {
                music->StartMusic(m_EndMusic);
                world().log.Write("Crowd: end music");
            }
        }
        lastState_ = state;
    }
}

}  // namespace Gameplay
