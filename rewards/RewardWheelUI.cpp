/*
 * Spins a disc, pays for the sector it stops on and shows the result before closing. StartSpin
 * draws a random speed, Update slows the disc frame by frame through SpinStep, and Stop reads the
 * sector from the final angle, pays and saves. The payment is complete before Co_ShowResult
 * displays anything, so closing during the display loses nothing. Closing while the disc turns
 * goes through FinishSpin, which runs the rest of the spin in one go and reaches the same Stop.
 */
#include "rewards/RewardWheelUI.h"

#include <algorithm>
#include <cmath>

#include "data/AchievementDeeds.h"
#include "data/Contents.h"
#include "data/DataStorage.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "rewards/RewardPay.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

namespace {
constexpr int kSectors = 6;
}

// The remainder keeps the sign of the rotation, so negative angles are moved up by a full turn:
// 725 gives 5 and sector 0, -30 gives 330 and sector 5. The clamp catches a tiny negative angle
// that rounds to exactly 360, which would otherwise give sector 6.
int RewardWheelUI::SectorOf(float rotation) {
    float a = std::fmod(rotation, 360.0f);
    if (a < 0) a += 360.0f;
    return std::clamp(static_cast<int>(a / 60.0f), 0, kSectors - 1);
}

void RewardWheelUI::Start() {
    m_RewardNumber = -1;
    m_IsSpinning = false;
    m_Rotation = 0;
    TurnDisc();
    if (m_RewardPanel) m_RewardPanel->SetActive(false);
    // A sector without a reward record gets no picture, and its count text is hidden, as it is for
    // a count of 0 or less.
    for (int i = 0; i < kSectors; ++i) {
        const ScriptableObjects::RewardData* r =
            m_Contents && i < static_cast<int>(m_Contents->m_WheelRewards.size())
                ? &m_Contents->m_WheelRewards[i]
                : nullptr;
        if (engine::UIImage* pic = m_RewardPictures[i].get()) pic->sprite = r ? r->m_Icon : "";
        if (engine::Text* count = m_RewardCounts[i].get()) {
            if (r && r->m_Count > 0)
                count->text = "+" + std::to_string(r->m_Count);
            else
                count->gameObject().SetActive(false);
        }
    }
}

void RewardWheelUI::StartSpin() {
    // One spin per opening, and only with a turn in hand.
    if (m_IsSpinning || m_Spun || !m_DataStorage || m_DataStorage->m_RewardWheelCount < 1) return;
    // This class clears the flag nowhere, so one object gives one spin. The turn itself is taken
    // from the count in Stop.
    m_Spun = true;
    // The start speed alone decides the result, apart from small differences in frame length. A
    // start of 4 turns the disc about 817 degrees, which is sector 1; a start of 14 turns it about
    // 3067 degrees.
    m_SpinSpeed = world().random.Range(4.0f, 14.0f);
    m_RewardNumber = -1;
    m_IsSpinning = true;
    if (m_SpinButton) m_SpinButton->SetActive(false);
    SoundGallery::PlaySound("beep05");
}

void RewardWheelUI::Update() {
    float dt = world().time.deltaTime;
    if (m_IsSpinning) {
        if (m_RewardPanel) m_RewardPanel->SetActive(false);
        SpinStep(dt);
        TurnDisc();
        if (m_SpinSpeed <= 0) Stop();
    } else if (m_RewardNumber >= 0) {
        if (engine::UIImage* pic = m_RewardPictures[m_RewardNumber].get()) {
            // The winning picture pulses between 0.8 and 1.2 of its size until the screen closes.
            float s = 1 + 0.2f * std::sin(10.0f * world().time.time);
            pic->transform().SetLocalScale({s, s, 1});
        }
    }
}

// Braking is strong above speed 2 and gentle below it, so the last stretch from 2 to 0 takes about
// 6.7 s. The speed is lowered before the disc moves and is cut at 0 for the movement, so the last
// step cannot turn the disc backwards.
void RewardWheelUI::SpinStep(float dt) {
    m_SpinSpeed -= dt * (m_SpinSpeed > 2 ? 4.0f : 0.3f);
    m_Rotation += dt * 100.0f * std::max(m_SpinSpeed, 0.0f);
}

// A spin that has started ends where it would have ended and pays, also when
// the screen is closed while the disc still turns.
void RewardWheelUI::FinishSpin() {
    if (!m_IsSpinning) return;
    // A fixed step, since no frames pass inside this loop. Even a spin just started at 14 needs
    // about 3 s to reach 2 and 6.7 s more to stop, some 580 steps, so the loop ends quickly.
    constexpr float kStep = 1.0f / 60;
    while (m_SpinSpeed > 0) SpinStep(kStep);
    TurnDisc();
    Stop();
}

// The spin has to be finished before the object is deactivated and removed. When Co_ShowResult
// calls this, the disc has already stopped and FinishSpin returns at once.
void RewardWheelUI::Close() {
    FinishSpin();
    gameObject().SetActive(false);
    UISystem::RemoveUI(&gameObject());  // closed, not hidden: no copies pile up
}

// The disc is turned first and the pictures are then set back in world rotation, which cancels
// whatever turn the disc passed on to them.
void RewardWheelUI::TurnDisc() {
    if (engine::UIImage* disc = m_CircleBase.get())
        disc->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, m_Rotation));
    for (auto& pic : m_RewardPictures)  // the pictures stay upright
        if (pic) pic->transform().SetRotation(engine::Quaternion::identity());
}

void RewardWheelUI::Stop() {
    m_RewardNumber = SectorOf(m_Rotation);
    // Cleared before the payment, so a later Close finds no spin under way and cannot pay a second
    // time.
    m_IsSpinning = false;
    m_SpinSpeed = 0;
    // Started ahead of the storage check, so the result is shown and the screen closes even
    // without a storage.
    StartCoroutine(Co_ShowResult(1.0f));
    if (!m_DataStorage) return;
    // The turn spent, the reward paid and the spin counted, in one commit.
    m_DataStorage->m_RewardWheelCount = std::max(0, m_DataStorage->m_RewardWheelCount - 1);
    // Stays 0 for gems, powers and "nothing"; adding 0 coins then leaves the balance alone, and
    // the log line is written in every case.
    int coins = 0;
    if (m_Contents && m_RewardNumber < static_cast<int>(m_Contents->m_WheelRewards.size())) {
        // The result panel announces the reward: no pop-up here.
        const auto& r = m_Contents->m_WheelRewards[m_RewardNumber];
        if (r.m_Type == "coin") coins = r.m_Count;
        if (r.m_Type == "gem") rewards::AddGems(*m_DataStorage, r.m_Count);
        if (r.m_Type == "power") rewards::AddPowers(*m_DataStorage, r.m_Power, r.m_Count);
        if (r.m_Type == "gem" || r.m_Type == "power")
            world().log.Write("RewardWheelUI: sector " + std::to_string(m_RewardNumber) + " pays " +
                              std::to_string(r.m_Count) + " " + r.m_Type);
    }
    rewards::AddCoins(*m_DataStorage, coins);
    world().log.Write("RewardWheelUI: stopped on sector " + std::to_string(m_RewardNumber) + ", pays +" +
                      std::to_string(coins) + " coins");
    if (m_Contents) ScriptableObjects::CountDeed(*m_Contents, ScriptableObjects::deeds::kWheelSpin);
    m_DataStorage->SaveData();
}

// With a first wait of 1 s, a win closes the screen after about 3.1 s and a "nothing" sector after
// about 1.1 s, without the panel.
engine::Routine RewardWheelUI::Co_ShowResult(float firstWait) {
    co_await engine::WaitForSeconds{firstWait};
    const ScriptableObjects::RewardData* r =
        m_Contents && m_RewardNumber >= 0 &&
                m_RewardNumber < static_cast<int>(m_Contents->m_WheelRewards.size())
            ? &m_Contents->m_WheelRewards[m_RewardNumber]
            : nullptr;
    if (r && r->m_Type != "nothing") {
        if (m_RewardPanel) m_RewardPanel->SetActive(true);
        if (engine::Text* t = m_RewardFinalText.get()) t->text = r->m_TitleFarsi;
        if (engine::UIImage* img = m_RewardFinalImage.get()) img->sprite = r->m_Icon;
        engine::Text* under = m_RewardCounts[m_RewardNumber].get();
        world().log.Write("this is " + (under ? under->text : std::string()));
        SoundGallery::PlaySound("You Win (1)");
        co_await engine::WaitForSeconds{2.0f};
    }
    co_await engine::WaitForSeconds{0.1f};
    Close();
}

void RewardWheelUI::ReceiveRewardBtn() { Close(); }

void RewardWheelUI::BtnBack() { Close(); }

void RewardWheelUI::Reset() {
    m_Rotation = 0;
    TurnDisc();
    if (m_SpinButton) m_SpinButton->SetActive(true);
    if (m_RewardPanel) m_RewardPanel->SetActive(false);
}
