// The main menu's three reward buttons (random box, reward wheel, free coins),
// their video offers and timers, and the daily rewards of a new day.
#include <algorithm>
#include <functional>

#include "data/DataStorage.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/MainMenuUI.h"
#include "rewards/AdvidPlusControl.h"
#include "rewards/DailyRewardDay.h"
#include "rewards/FreeCoinVideos.h"
#include "rewards/RewardPay.h"
#include "rewards/TimeControlInstance.h"
#include "rewards/TimeRewardControls.h"
#include "screens/UIMessage_B.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"
#include "uianim/UiAnim_Loop_ScaleA.h"

namespace {

// These keys read the timers, while ResetTimer restarts them by position. Key and position must
// point to the same timer: position 0 for the box, 1 for the wheel.
constexpr const char* kBoxTimer = "time-random-reward-video";
constexpr const char* kWheelTimer = "time-reward-wheel-video";

// A timer that is not found counts as still running, so no video is offered for it.
bool TimerAtEnd(const char* key) {
    TimeControlInstance* t = TimeRewardControls::Find(key);
    return t && t->m_ReachedEnd;
}

// The menu restarts the timers by their place in the list: [0] box, [1] wheel, [2] free coins.
void ResetTimer(size_t position) {
    TimeRewardControls* c = TimeRewardControls::m_Main.get();
    // A missing timer list, a position past its end or an empty entry makes this do nothing; the
    // turn is still paid.
    if (c && position < c->m_TimeInstances.size() && c->m_TimeInstances[position])
        c->m_TimeInstances[position]->Reset();
}

// What a watched box or wheel video pays, wherever the player is by then: a
// turn, saved in one commit with the restart of its timer; then the screen
// that spends it when the menu is still the screen in use, else the pop-up
// (the turn waits on the menu's button).
std::function<void()> TurnReward(ScriptableObjects::DataStorage* storage,
                                 int32_t ScriptableObjects::DataStorage::*turns, size_t timer,
                                 const char* screen, const char* popup) {
    // Captures the storage and the two names as plain pointers and nothing of the menu, so it
    // works after the menu has closed. The storage must outlive the video, and the names should be
    // string literals, as the callers pass.
    return [storage, turns, timer, screen, popup] {
        if (!storage) return;
        {
            // The inner block ends the transaction before a screen or pop-up opens, so the turn is
            // already settled when the next screen reads it.
            engine::KeyValueStore::Transaction commit(storage->m_Store);
            int32_t& count = storage->*turns;
            // Adds one turn within limits: 0 becomes 1, a count at kMaxRewardTurns stays there,
            // and a stored -3 is lifted to 1 so that a watched video gives at least one usable
            // turn.
            count = std::clamp(count + 1, 1, ScriptableObjects::DataStorage::kMaxRewardTurns);
            ResetTimer(timer);
            storage->SaveData();
        }
        // The pop-up also appears when the spending screen is already open, which avoids opening
        // it twice.
        if (UISystem::FindOpenUIByName("MainMenuUI") && !UISystem::FindOpenUIByName(screen))
            UISystem::ShowUI(screen);
        else
            UISystem::ShowReward(popup, 1, 0, "", "");
    };
}

}  // namespace

void MainMenuUI::OpenDailyRewardsOnNewDay() {
    // All three are dereferenced in the call below. Without them the day does not advance and the
    // screen stays closed.
    if (!m_DataStorage || !m_DataStorage->m_Contents || !m_DataStorage->m_Store) return;
    if (rewards::AdvanceDailyRewardDay(*m_DataStorage, *m_DataStorage->m_Contents, *m_DataStorage->m_Store,
                                       world().time.dateTime))
        UISystem::ShowUI("DailyRewardUI");
}

// Looks the child objects up by name once and keeps references, so that the refresh in each frame
// need not search. Until it has run, the parts are empty and the refresh skips them. It must run
// again if the buttons are replaced.
void MainMenuUI::FindRewardButtonParts() {
    auto turnParts = [](engine::Button* button) {
        TurnButtonParts p;
        if (!button) return p;
        engine::GameObject* obj = &button->gameObject();
        p.countBack = UISystem::FindImage(obj, "img-countback");
        p.timeBar = UISystem::FindImage(obj, "img-time-bar");
        p.video = UISystem::FindImage(obj, "img-video");
        p.timeIcon = UISystem::FindImage(obj, "img-time");
        p.count = UISystem::FindText(obj, "text-count");
        p.time = UISystem::FindText(obj, "txt-time");
        return p;
    };
    boxParts_ = turnParts(m_RandomRewardButton.get());
    wheelParts_ = turnParts(m_RewardWheelButton.get());
    // Cleared first, so that no old part stays behind when there is no free-coin button.
    freeCoinParts_ = {};
    if (engine::Button* button = m_FreeCoinButton.get()) {
        engine::GameObject* obj = &button->gameObject();
        freeCoinParts_.video = UISystem::FindImage(obj, "img-freecoin-video");
        freeCoinParts_.flash = UISystem::FindImage(obj, "img-flash-freecoin");
        freeCoinParts_.timeBar = UISystem::FindImage(obj, "img-time-bar-freecoin");
        freeCoinParts_.time = UISystem::FindText(obj, "txt-time-freecoin");
    }
}

namespace {

void Show(const engine::Ref<engine::UIImage>& image, bool shown) {
    if (engine::UIImage* img = image.get()) img->gameObject().SetActive(shown);
}

// Texts are set only when they change: the refresh runs every frame.
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get(); t && t->text != value) t->text = std::move(value);
}

}  // namespace

// Without a storage both turn counts read as 0, so those two buttons fall back to their timers,
// while the free-coin button is left as it is.
void MainMenuUI::Update() {
    RefreshTurnButton(m_RandomRewardButton.get(), boxParts_,
                      m_DataStorage ? m_DataStorage->m_RandomReward : 0, kBoxTimer);
    RefreshTurnButton(m_RewardWheelButton.get(), wheelParts_,
                      m_DataStorage ? m_DataStorage->m_RewardWheelCount : 0, kWheelTimer);
    RefreshFreeCoinButton();
}

// Stored turns show as a count and open the screen; without one, the video
// offer once its timer has run out, and the time to wait before that.
void MainMenuUI::RefreshTurnButton(engine::Button* button, const TurnButtonParts& parts, int storedTurns,
                                   const char* timerKey) {
    if (!button) return;
    // A stored turn wins over the timer: with 2 turns the button shows "2" and can be pressed even
    // while the timer runs.
    if (storedTurns >= 1) {
        Show(parts.countBack, true);
        Show(parts.timeBar, false);
        SetText(parts.count, std::to_string(storedTurns));
        Show(parts.video, false);
        Show(parts.timeIcon, false);
        button->interactable = true;
        return;
    }
    Show(parts.countBack, false);
    // With no turn stored, this one value decides the rest: true shows the video picture and
    // enables the button, false shows the clock and time bar and disables it.
    const bool offer = TimerAtEnd(timerKey);
    Show(parts.video, offer);
    Show(parts.timeIcon, !offer);
    Show(parts.timeBar, !offer);
    // If the timer cannot be found the old text stays, and the button is disabled because `offer`
    // is false too.
    if (!offer && parts.time)
        if (TimeControlInstance* t = TimeRewardControls::Find(timerKey))
            SetText(parts.time, WaitingTimeText(*t));
    button->interactable = offer;
}

// Four free videos per period; after the fourth the button waits for the
// free-coin timer and shows the time left.
void MainMenuUI::RefreshFreeCoinButton() {
    engine::Button* button = m_FreeCoinButton.get();
    if (!button || !m_DataStorage) return;
    const bool available = rewards::FreeCoinVideoAvailable(*m_DataStorage, world().time.dateTime);
    button->interactable = available;
    // Switched only on a change, since this runs every frame.
    if (UiAnim_Loop_ScaleA* loop = m_FreeCoinLoop.get())
        if (loop->enabled() != available) loop->SetEnabled(available);
    // Unlike on the turn buttons, the video picture is dimmed and not hidden while the player
    // waits.
    if (engine::UIImage* video = freeCoinParts_.video.get())
        video->color = available ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    Show(freeCoinParts_.flash, available);
    Show(freeCoinParts_.timeBar, !available);
    if (engine::Text* time = freeCoinParts_.time.get()) {
        // The text object is switched on before its text is set, and the text is left alone while
        // a video is available.
        time->gameObject().SetActive(!available);
        if (!available)
            if (TimeControlInstance* t = TimeRewardControls::Find(rewards::kFreeCoinTimerKey))
                SetText(freeCoinParts_.time, WaitingTimeText(*t));
    }
}

// Shared by the three offers. `pictureChild` names the picture object inside the box that this
// offer fills and switches on, and `watch` is the member run when the player agrees. If the box
// cannot be opened, nothing happens.
void MainMenuUI::OfferVideoBox(int message, int picture, const char* pictureChild,
                               bool (MainMenuUI::*watch)()) {
    UIMessage_B* box = UISystem::ShowMessage_B("UIMessage_B", 0, Message(message), "");
    if (!box) return;
    if (engine::UIImage* img = UISystem::FindImage(&box->gameObject(), pictureChild)) {
        img->sprite = Graphic(picture);
        img->gameObject().SetActive(true);
    }
    engine::Ref<MainMenuUI> self = this;
    // The box can outlive the menu. The reference is tested at the press, and with the menu gone
    // the handler returns true without starting a video.
    box->f_Clicked_WatchVideoToUnlock = [self, watch] { return self ? ((*self.get()).*watch)() : true; };
}

// Decides in the same order as RefreshTurnButton: a stored turn opens the screen, otherwise an
// ended timer brings the video offer. With neither, only the sound plays. The state is read again
// here and not taken from how the button looks.
void MainMenuUI::Btn_RandomReward() {
    BtnExitRewardsPanel();
    if (m_DataStorage && m_DataStorage->m_RandomReward > 0) {
        if (!UISystem::FindOpenUIByName("RandomBoxUI")) UISystem::ShowUI("RandomBoxUI");
    } else if (TimerAtEnd(kBoxTimer))
        OfferVideoBox(25, 5, "MessageImageFade_2", &MainMenuUI::WatchUnlockRewardBoxVideo);
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::Btn_RewardWheel() {
    BtnExitRewardsPanel();
    // Same order as for the box: with 1 turn stored the wheel opens and no video is offered, even
    // if the timer has ended.
    if (m_DataStorage && m_DataStorage->m_RewardWheelCount > 0) {
        if (!UISystem::FindOpenUIByName("RewardWheelUI")) UISystem::ShowUI("RewardWheelUI");
    } else if (TimerAtEnd(kWheelTimer))
        OfferVideoBox(26, 4, "MessageImageFade_1", &MainMenuUI::WatchUnlockRewardWheelVideo);
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::Btn_FreeCoin() {
    BtnExitRewardsPanel();
    // Asks the same function as the refresh, with the time of the press, so an offer that has
    // lapsed since the last frame opens no box.
    if (m_DataStorage && rewards::FreeCoinVideoAvailable(*m_DataStorage, world().time.dateTime))
        OfferVideoBox(35, 1, "MessageImageFade_2", &MainMenuUI::WatchCoinReward);
    SoundGallery::PlaySound("Button1");
}

// Opens the screen on request without advancing the reward day; that happens in
// OpenDailyRewardsOnNewDay.
void MainMenuUI::BtnDailyReward() {
    BtnExitRewardsPanel();
    UISystem::ShowUI("DailyRewardUI");
    SoundGallery::PlaySound("pop1");
}

bool MainMenuUI::WatchUnlockRewardBoxVideo() {
    rewards::VideoOffer offer{m_DataStorage, m_UITextContentsContents, m_UIGraphicContents, 0, false};
    // The turn is paid by the callback, not here, so returning true says nothing about whether the
    // video was watched. Position 0 is the timer read through kBoxTimer.
    rewards::OfferVideo(
        offer, "Advid_RandomLuckBall",
        TurnReward(m_DataStorage, &ScriptableObjects::DataStorage::m_RandomReward, 0, "RandomBoxUI", "turn"));
    return true;
}

bool MainMenuUI::WatchUnlockRewardWheelVideo() {
    rewards::VideoOffer offer{m_DataStorage, m_UITextContentsContents, m_UIGraphicContents, 0, false};
    // Position 1 must stay the timer behind kWheelTimer; with another one the wheel's wait would
    // not restart and its offer would remain.
    rewards::OfferVideo(offer, "Advid_RewardWheel",
                        TurnReward(m_DataStorage, &ScriptableObjects::DataStorage::m_RewardWheelCount, 1,
                                   "RewardWheelUI", "wheel"));
    return true;
}

bool MainMenuUI::WatchCoinReward() {
    rewards::VideoOffer offer{m_DataStorage, m_UITextContentsContents, m_UIGraphicContents, 5, true};
    // The reward is built from the storage and the world, not from this menu.
    rewards::OfferVideo(offer, "Advid_FreeCoin", rewards::FreeCoinVideoReward(m_DataStorage, &world()));
    return true;
}
