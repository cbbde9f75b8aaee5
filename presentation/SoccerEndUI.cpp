#include "presentation/SoccerEndUI.h"

#include <functional>

#include "data/AchievementDeeds.h"
#include "data/DataStorage.h"
#include "data/LeagueControl.h"
#include "data/UIGraphicContents.h"
#include "data/UITextContents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "match/GameControl.h"
#include "rewards/AdvidPlusControl.h"
#include "rewards/FreeCoinVideos.h"
#include "rewards/RewardPay.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"
#include "teams/TeamControl.h"

namespace Gameplay {

namespace {
const char* const kFreeCoinKey = "Advid_FreeCoin";

// Returns a reference, so an empty list needs a string that outlives the call, which is why none
// is static.
const std::string& PickLine(const std::vector<std::string>& lines, engine::Random& random) {
    static const std::string none;
    if (lines.empty()) return none;
    return lines[random.Range(0, static_cast<int>(lines.size()))];
}
}  // namespace

void SoccerEndUI::Start() {
    GameControl* gc = GameControl::m_Main.get();
    int s1 = gc && gc->Team1 ? gc->Team1->Score : 0;
    int s2 = gc && gc->Team2 ? gc->Team2->Score : 0;
    for (int i = 0; i < 2; ++i) {
        data.ShowLogo(m_TeamImages[i], i);
        data.ShowTitle(m_TeamNames[i], i);
        if (m_ScoreTexts[i]) m_ScoreTexts[i]->text = std::to_string(i == 0 ? s1 : s2);
    }
    std::string line;
    if (s1 > s2) {
        line = PickLine(m_WinTexts, world().random);
        m_CoinNum = kWinCoins;
    } else if (s1 == s2) {
        line = m_DrawTexts.empty() ? std::string() : m_DrawTexts[0];
        m_CoinNum = kDrawCoins;
    } else {
        line = PickLine(m_LoseTexts, world().random);
        m_CoinNum = kLossCoins;
    }
    if (data.TwoPlayers()) {
        // Two people played: the line names the winner, and says the match pays nothing.
        line = engine::ToDisplayForm(
            std::string(s1 == s2 ? "مساوی" : (s1 > s2 ? "بازیکن ۱ برد" : "بازیکن ۲ برد")) +
            "\nبازی دو نفره: بدون سکه و بدون دستاورد");
        world().log.Write("end: two-player match, no coins and no achievements");
        if (m_EndText) {  // two lines in the one-line box: they shrink to fit
            m_EndText->bestFit = true;
            m_EndText->minSize = 20;
            m_EndText->maxSize = m_EndText->fontSize;
        }
    }
    if (m_EndText) m_EndText->text = line;
    const bool training =
        data.m_GameplayData && data.m_GameplayData->m_MatchMode == ScriptableObjects::MatchModes::Training;
    if (training || data.TwoPlayers()) {
        // A practice match or one of two players pays nothing, not even the free-coin video.
        m_CoinNum = 0;
        if (m_FreeCoinBtn) m_FreeCoinBtn->gameObject().SetActive(false);
        if (m_CoinText) m_CoinText->text = "0";
        return;
    }
    if (m_CoinText) m_CoinText->text = std::to_string(m_CoinNum);
    if (m_DataStorage) {
        // The pay and a cup match's result in one commit, before anything else
        // can happen: however the screen is left (or the game ends), both hold.
        engine::KeyValueStore::Transaction commit(m_DataStorage->m_Store);
        m_DataStorage->AddCoins(m_CoinNum);
        CountMatch(s1, s2);
        if (IsCupMatch() && m_LeagueControl) m_LeagueControl->HandleMatchEnd({s1, s2});
        m_DataStorage->SaveData();
        // No free-coin video left in this period: no button offering one.
        if (m_FreeCoinBtn && !rewards::FreeCoinVideoAvailable(*m_DataStorage, world().time.dateTime))
            m_FreeCoinBtn->gameObject().SetActive(false);
    }
}

// The achievements a paid match moves: the user's goals, a win, a friendly played to its end.
void SoccerEndUI::CountMatch(int userGoals, int otherGoals) {
    ScriptableObjects::Contents* c = m_DataStorage ? m_DataStorage->m_Contents : nullptr;
    if (!c) return;
    namespace deeds = ScriptableObjects::deeds;
    ScriptableObjects::CountDeed(*c, deeds::kGoal, userGoals);
    if (userGoals > otherGoals) ScriptableObjects::CountDeed(*c, deeds::kWin);
    if (data.m_GameplayData && data.m_GameplayData->m_MatchMode == ScriptableObjects::MatchModes::Friendly)
        ScriptableObjects::CountDeed(*c, deeds::kFriendly);
}

bool SoccerEndUI::IsCupMatch() const {
    return data.m_GameplayData &&
           data.m_GameplayData->m_MatchMode == ScriptableObjects::MatchModes::OfflineCup;
}

std::function<void()> SoccerEndUI::FreeCoinReward() {
    engine::Ref<SoccerEndUI> self = this;
    ScriptableObjects::GameplayData* setup = data.m_GameplayData;
    return rewards::WatchedVideo(m_DataStorage,
                                 rewards::FreeCoinVideoReward(m_DataStorage, &world(), [self, setup] {
                                     if (!self) return;
                                     if (setup) setup->m_CheckReward = true;  // one video per end screen
                                     self->m_CoinNum = kFreeCoins;
                                 }));
}

// The label is rewritten every frame, so a new m_CoinNum shows without further calls.
// m_CheckReward works as a one-shot signal: it hides the free-coin button and is cleared at once.
void SoccerEndUI::Update() {
    if (m_CoinText) m_CoinText->text = "+" + std::to_string(m_CoinNum);
    if (data.m_GameplayData && data.m_GameplayData->m_CheckReward) {
        if (m_FreeCoinBtn) m_FreeCoinBtn->gameObject().SetActive(false);
        data.m_GameplayData->m_CheckReward = false;
    }
}

void SoccerEndUI::BtnFreeCoin() {
    if (m_DataStorage && !m_DataStorage->CheckInternet()) {
        const std::string text = m_Texts && !m_Texts->m_Messages.empty() ? m_Texts->m_Messages[0] : "";
        const std::string pic =
            m_Graphics && !m_Graphics->m_Graphics.empty() ? m_Graphics->m_Graphics[0] : "";
        UISystem::ShowMessage("UIMessage_A", 1, text, pic);
    } else if (m_IsAndroid) {
        if (AdvidVideoObject* video = AdvidPlusControl::Find(kFreeCoinKey))
            video->RequestVideoAd(FreeCoinReward());
        else
            world().log.Write("SoccerEndUI: no video object " + std::string(kFreeCoinKey));
    } else {
        HandleGetFreeCoin();
    }
    SoundGallery::PlaySound("button32");
}

void SoccerEndUI::HandleGetFreeCoin() { FreeCoinReward()(); }

void SoccerEndUI::ExtiBtn() {
    if (IsCupMatch())
        ContinueCupScene();
    else
        world().LoadScene("MainMenu");
    SoundGallery::PlaySound("button32");
}

void SoccerEndUI::RestartBtn() {
    // A cup match's result is kept: its round is not played again, the cup goes on.
    if (IsCupMatch())
        ContinueCupScene();
    else
        world().LoadScene(world().activeSceneName());
    SoundGallery::PlaySound("button32");
}

void SoccerEndUI::ContinueCupScene() {
    auto* setup = data.m_GameplayData;
    if (setup && IsCupMatch()) {
        setup->m_PlayerOfflineCupMatch = true;  // the result was saved when the match ended
    } else if (setup) {
        setup->m_PlayerOfflineCupMatch = false;
    }
    world().LoadScene("MainMenu");
}

}  // namespace Gameplay
