#pragma once
// "MainMenuUI": the hub of the menu scene. It leads to every mode and feature,
// carries the three reward buttons, and handles music muting, rating the game
// and leaving it. Every opening is a fresh copy, so all it shows comes from
// saved progress and the match setup record.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Platform;
class Text;
class UIImage;
}  // namespace engine
namespace ScriptableObjects {
class DataStorage;
class GameplayData;
class LeagueControl_OfflineCup;
}  // namespace ScriptableObjects
class UIGraphicContents;
class UiAnim_Loop_ScaleA;
class UITextContents;

class MainMenuUI : public engine::Behaviour {
public:
    engine::Ref<engine::UIImage> m_RewardsPanel;
    engine::Ref<engine::UIImage> m_CommentBtn;
    std::array<std::string, 2> m_Music;  // pictures: [0] music on, [1] muted
    engine::Ref<engine::UIImage> m_MusicMuteImage;
    engine::Ref<engine::Button> m_RandomRewardButton;
    engine::Ref<engine::Button> m_RewardWheelButton;
    engine::Ref<engine::Button> m_FreeCoinButton;
    engine::Ref<UiAnim_Loop_ScaleA> m_FreeCoinLoop;  // the free-coin button's pulse, on while a video is free
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::GameplayData* m_GameplayData = nullptr;
    ScriptableObjects::LeagueControl_OfflineCup* m_OfflineCup = nullptr;
    const UIGraphicContents* m_UIGraphicContents = nullptr;
    const UITextContents* m_UITextContentsContents = nullptr;
    engine::Platform* m_Platform = nullptr;  // quitting, store links and intents

    // The scene that BtnOKTrain loads.
    static constexpr const char* kTrainingScene = "Soccer_Scene_1";

    // Coming back from a cup match the menu is never drawn: it closes itself
    // before its first frame and the cup screen opens instead.
    void Awake() override;
    void Start() override;
    void Update() override;

    void BtnFriendly();
    void BtnOfflineCup();
    void BtnDailyCup();
    void Btn_LeaderBoard();
    void BtnStadium();
    void BtnPlayerSquad();
    void BtnStore();
    void BtnAchievements();
    void BtnTrain();
    void BtnShowRewardsPanel();
    void BtnExitRewardsPanel();
    void Btn_RandomReward();
    void Btn_RewardWheel();
    void Btn_FreeCoin();
    void BtnDailyReward();  // the daily rewards at any time (a new day opens them by itself)
    void BtnMusicMute();
    void BtnComment();
    void BtnExit();
    void Btn_Ad();

    // Message box answers (the result is ignored).
    bool BtnOKTrain();
    bool ExitRate_Yes();
    bool ExitRate_No();
    bool ExitRate_No_Stay();
    bool WatchUnlockRewardBoxVideo();
    bool WatchUnlockRewardWheelVideo();
    bool WatchCoinReward();

private:
    // The children the reward buttons show their state with, found once.
    struct TurnButtonParts {
        engine::Ref<engine::UIImage> countBack, timeBar, video, timeIcon;
        engine::Ref<engine::Text> count, time;
    };
    struct FreeCoinParts {
        engine::Ref<engine::UIImage> video, flash, timeBar;
        engine::Ref<engine::Text> time;
    };

    bool ComingBackFromCupMatch() const;
    void FindRewardButtonParts();
    bool HasInternet() const;
    void ShowNoInternet();
    void OpenOnlineScreen(const std::string& name);
    void RefreshTurnButton(engine::Button* button, const TurnButtonParts& parts, int storedTurns,
                           const char* timerKey);
    void OpenDailyRewardsOnNewDay();
    // The video offer of a reward button, in message box B.
    void OfferVideoBox(int message, int picture, const char* pictureChild, bool (MainMenuUI::*watch)());
    void RefreshFreeCoinButton();
    void ShowMusicIcon();
    void QuitGame();
    const std::string& Message(int index) const;
    const std::string& Graphic(int index) const;

    TurnButtonParts boxParts_, wheelParts_;
    FreeCoinParts freeCoinParts_;
};
