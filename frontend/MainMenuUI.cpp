/*
 * Routes the main menu's button presses to other screens, message boxes, the sound code and the
 * platform. On opening, Awake and Start first check whether the player is returning from a cup
 * match, in which case the menu gives way to the cup screen. The team, cup, stadium, squad and
 * store buttons remove the menu, while the online screens, achievements and message boxes open
 * with it still in place. Box answers come back later through callbacks that hold a handle to the
 * menu. Rating and muting change saved progress and write it out at once.
 */
#include "frontend/MainMenuUI.h"

#include "data/DataStorage.h"
#include "data/GameplayData.h"
#include "data/LeagueControl_OfflineCup.h"
#include "data/UIGraphicContents.h"
#include "data/UITextContents.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/ScreenLinks.h"
#include "screens/UIMessage_A.h"
#include "screens/UISystem.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundGallery.h"

using ScriptableObjects::MatchModes;

namespace {

const char* const kScreen = "MainMenuUI";

}  // namespace

// ------------------------------------------------------------------ lifecycle

bool MainMenuUI::ComingBackFromCupMatch() const {
    return m_GameplayData && m_GameplayData->m_PlayerOfflineCupMatch;
}

// Only reads the cup flag and leaves it set, because Start tests it again to decide whether to
// hand over to the cup screen.
void MainMenuUI::Awake() {
    // Drawn for no frame at all: the cup screen takes its place in Start.
    if (ComingBackFromCupMatch())
        if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
}

void MainMenuUI::Start() {
    ShowMusicIcon();
    if (m_CommentBtn && m_DataStorage && m_DataStorage->m_PlayerCommented)
        m_CommentBtn->gameObject().SetActive(false);
    if (m_RewardsPanel) m_RewardsPanel->gameObject().SetActive(false);
    // The early return also skips the daily rewards and the reward button setup, which a menu
    // about to be removed has no use for. Clearing the flag first lets the next menu open
    // normally.
    if (ComingBackFromCupMatch()) {
        // The day moves on at the next opening of the menu itself.
        m_GameplayData->m_PlayerOfflineCupMatch = false;
        UISystem::RemoveUI(&gameObject());
        UISystem::ShowUI("OfflineCupUI");
        SoundGallery::PlaySound("pop1");
        return;
    }
    OpenDailyRewardsOnNewDay();
    FindRewardButtonParts();
    // Runs one update straight away, after the button parts have been looked up, instead of
    // waiting for the next frame.
    Update();
}

// ------------------------------------------------------------------ modes

void MainMenuUI::BtnFriendly() {
    // The mode outlives this screen in the setup record. MatchOptionMenu::BtnBack later reads it
    // to choose between the cup and squad screens.
    if (m_GameplayData) m_GameplayData->m_MatchMode = MatchModes::Friendly;
    UISystem::ShowUI("TeamMenuUI");
    UISystem::RemoveUI(kScreen);
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnOfflineCup() {
    if (m_GameplayData) m_GameplayData->m_MatchMode = MatchModes::OfflineCup;
    UISystem::RemoveUI(kScreen);
    // A saved cup goes straight to the cup screen. Without one, or with no cup record wired, the
    // player picks a team first.
    UISystem::ShowUI(m_OfflineCup && m_OfflineCup->m_HaveSavedData ? "OfflineCupUI" : "CupPlayerTeamUI");
    SoundGallery::PlaySound("pop1");
}

// With no saved progress wired this reports no connection, so the online screens stay shut.
bool MainMenuUI::HasInternet() const { return m_DataStorage && m_DataStorage->CheckInternet(); }

void MainMenuUI::ShowNoInternet() { UISystem::ShowMessage("UIMessage_A", 1, Message(0), Graphic(0)); }

// The click sound plays whether the screen opens or the no-internet message appears.
void MainMenuUI::OpenOnlineScreen(const std::string& name) {
    if (HasInternet())
        UISystem::ShowUI(name);
    else
        ShowNoInternet();
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnDailyCup() { OpenOnlineScreen("DailyCupUI"); }

void MainMenuUI::Btn_LeaderBoard() { OpenOnlineScreen("PlayerRankingUI"); }

void MainMenuUI::BtnStadium() {
    UISystem::RemoveUI(kScreen);
    UISystem::ShowUI("StadiumUI");
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnPlayerSquad() {
    UISystem::RemoveUI(kScreen);
    UISystem::ShowUI("SquadUI");
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnStore() {
    // Asks for tab 1 and names no screen to return to, unlike MatchOptionMenu::LeaveForCoinShop.
    UI::OpenCoinShop(1);
    UISystem::RemoveUI(kScreen);
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnAchievements() { UISystem::ShowUI("AchievementsUI"); }

void MainMenuUI::BtnTrain() {
    // The box may be answered after this menu is gone, so the callback holds a handle and tests it
    // before calling in.
    engine::Ref<MainMenuUI> self(this);
    if (UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 0, Message(76), Graphic(27)))
        box->f_Clicked_Yes = [self] { return self ? self->BtnOKTrain() : true; };
}

bool MainMenuUI::BtnOKTrain() {
    // A build without the training scene refuses the load with a log line
    // and the menu stays.
    world().LoadScene(kTrainingScene);
    return true;
}

// ------------------------------------------------------------------ rewards

void MainMenuUI::BtnShowRewardsPanel() {
    if (m_RewardsPanel) m_RewardsPanel->gameObject().SetActive(true);
}

void MainMenuUI::BtnExitRewardsPanel() {
    if (m_RewardsPanel) m_RewardsPanel->gameObject().SetActive(false);
}

// ------------------------------------------------------------------ settings

void MainMenuUI::ShowMusicIcon() {
    if (!m_MusicMuteImage) return;
    // Missing saved progress counts as not muted, which selects picture 0.
    const bool muted = m_DataStorage && m_DataStorage->MuteMusic;
    m_MusicMuteImage->sprite = m_Music[muted ? 1 : 0];
}

void MainMenuUI::BtnMusicMute() {
    if (!m_DataStorage) return;
    // Flip the flag before refreshing the icon, since ShowMusicIcon reads it back from saved
    // progress.
    m_DataStorage->MuteMusic = !m_DataStorage->MuteMusic;
    ShowMusicIcon();
    if (MusicPlayer* music = MusicPlayer::Current.get()) music->HandleMute();
    m_DataStorage->SaveData();
}

// Shares its Yes answer with BtnExit; here No keeps the player in the menu, there it quits.
void MainMenuUI::BtnComment() {
    engine::Ref<MainMenuUI> self(this);
    if (UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 3, Message(42), Graphic(6))) {
        box->f_Clicked_Yes = [self] { return self ? self->ExitRate_Yes() : true; };
        box->f_Clicked_No = [self] { return self ? self->ExitRate_No_Stay() : true; };
    }
}

void MainMenuUI::BtnExit() {
    SoundGallery::PlaySound("button32");
    // A player who has already answered Yes to rating is not asked again and leaves at once.
    if (m_DataStorage && m_DataStorage->m_PlayerCommented) {
        QuitGame();
        return;
    }
    engine::Ref<MainMenuUI> self(this);
    if (UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 3, Message(17), Graphic(6))) {
        box->f_Clicked_Yes = [self] { return self ? self->ExitRate_Yes() : true; };
        box->f_Clicked_No = [self] { return self ? self->ExitRate_No() : true; };
    }
}

// Pressing Yes is what counts as having rated; nothing checks the store. From then on BtnExit
// quits without asking and Start hides the comment button. The flag is saved before the store
// opens, so it survives the game being closed meanwhile.
bool MainMenuUI::ExitRate_Yes() {
    if (m_DataStorage) {
        m_DataStorage->m_PlayerCommented = true;
        m_DataStorage->SaveData();
        const auto& links = m_DataStorage->m_StoreLinks;
        // The first store wins if both build flags are set. It is reached by an Android intent
        // carrying link and package, the second by a plain URL. With neither flag, nothing opens
        // but the answer is still kept.
        if (m_Platform && m_DataStorage->m_FirstStoreBuild)
            m_Platform->SendIntent(
                {"android.intent.action.EDIT", links.m_FirstStoreGameLink, links.m_FirstStorePackage});
        else if (m_Platform && m_DataStorage->m_SecondStoreBuild)
            m_Platform->OpenURL(links.m_SecondStoreCommentLink);
    }
    SoundGallery::PlaySound("Button2");
    return true;
}

bool MainMenuUI::ExitRate_No() {
    QuitGame();
    return true;
}

bool MainMenuUI::ExitRate_No_Stay() { return true; }

void MainMenuUI::QuitGame() {
    if (m_Platform) m_Platform->Quit();
}

void MainMenuUI::Btn_Ad() {
    if (m_DataStorage && m_Platform) {
        const auto& links = m_DataStorage->m_StoreLinks;
        if (m_DataStorage->m_FirstStoreBuild)
            m_Platform->OpenURL(links.m_FirstStoreCompanionLink);
        else if (m_DataStorage->m_SecondStoreBuild)
            m_Platform->OpenURL(links.m_SecondStoreCompanionLink);
    }
    SoundGallery::PlaySound("pop1");
}

// ------------------------------------------------------------------ texts

const std::string& MainMenuUI::Message(int index) const {
    // Static because the method returns a reference, which must stay valid after the call. An
    // index outside the list, or no list at all, yields this empty text: with 50 messages, index
    // 76 does.
    static const std::string none;
    if (!m_UITextContentsContents || index < 0 ||
        index >= static_cast<int>(m_UITextContentsContents->m_Messages.size()))
        return none;
    return m_UITextContentsContents->m_Messages[index];
}

const std::string& MainMenuUI::Graphic(int index) const {
    static const std::string none;
    if (!m_UIGraphicContents || index < 0 ||
        index >= static_cast<int>(m_UIGraphicContents->m_Graphics.size()))
        return none;
    return m_UIGraphicContents->m_Graphics[index];
}
