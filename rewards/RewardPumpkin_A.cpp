/*
 * Plays the two animations of a reward box by hand. SetTrigger stores the animation's name and
 * sets the clock to 0; Update then advances the clock each frame, poses the pictures from it and
 * sets it to -1 at the end, which makes later frames return early. A new trigger replaces a
 * running animation.
 */
#include "rewards/RewardPumpkin_A.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UIImage.h"
#include "sound/SoundGallery.h"

namespace {
constexpr float kActivateSeconds = 0.25f;
constexpr float kOpenSeconds = 0.6f;
}  // namespace

// Darkens the box and hides the reward. ActivateReward has to come after this, or its white colour
// and light would be undone here.
void RewardPumpkin_A::Start() {
    if (m_light) m_light->SetActive(false);
    if (engine::UIImage* img = m_MainImage.get()) img->color = {0, 0, 0, 0.2f};
    if (engine::UIImage* r = m_RewardImage.get()) r->gameObject().SetActive(false);
}

void RewardPumpkin_A::ActivateReward(int type) {
    m_IsActivated = true;
    // Type 0 adds the sound and the light; other types still turn the picture white and hop.
    if (type == 0) {
        SoundGallery::PlaySound(m_Sound);
        if (m_light) m_light->SetActive(true);
    }
    if (engine::UIImage* img = m_MainImage.get()) img->color = engine::Color::white();
    SetTrigger("activate");
}

void RewardPumpkin_A::OpenReward() { SetTrigger("open"); }

void RewardPumpkin_A::SetTrigger(const std::string& trigger) {
    m_LastTrigger = trigger;
    m_Clock = 0;
    if (trigger == "open") {
        if (m_light) m_light->SetActive(true);
        if (engine::UIImage* r = m_RewardImage.get()) r->gameObject().SetActive(true);
    }
}

void RewardPumpkin_A::Update() {
    if (m_Clock < 0) return;
    m_Clock += world().time.deltaTime;
    engine::UIImage* box = m_MainImage.get();
    if (m_LastTrigger == "activate") {
        // A small hop: up to 1.15 and back.
        float t = std::min(m_Clock / kActivateSeconds, 1.0f);
        // The sine is 0 at both ends and 1 halfway, so the scale peaks after 0.125 s. Because t is
        // capped at 1, a long frame still ends at scale 1.
        float s = 1 + 0.15f * std::sin(t * 3.14159265f);
        if (box) box->transform().SetLocalScale({s, s, 1});
        if (t >= 1) m_Clock = -1;
    } else if (m_LastTrigger == "open") {
        // The box fades and shrinks away while the reward grows out of it.
        float t = std::min(m_Clock / kOpenSeconds, 1.0f);
        if (box) {
            box->color.a = 1 - t;
            box->transform().SetLocalScale({1 + 0.3f * t, 1 + 0.3f * t, 1});
        }
        if (engine::UIImage* r = m_RewardImage.get()) {
            // Starts at 0.3, passes 0.75 halfway (0.3 + 0.35 + 0.1) and ends at 1, as the sine
            // part is gone by then.
            float g = 0.3f + 0.7f * t + 0.1f * std::sin(t * 3.14159265f);
            r->transform().SetLocalScale({g, g, 1});
        }
        if (t >= 1) m_Clock = -1;
    }
}
