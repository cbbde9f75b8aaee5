/*
 * Settles a finished match as the end screen opens, then offers the free-coin video and the ways
 * out. Start picks the closing line and the coins from the scores, then pays, counts achievements
 * and records a cup result in one transaction. Both free-coin routes, the advert on Android and
 * the direct call elsewhere, run the callback from FreeCoinReward.
 */
#pragma once
// "MatchEndMenuUI": the result, the match coins (a cup match's result is
// saved with them as the screen opens), the free-coin video and the way on.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "presentation/MatchScreenLinks.h"

namespace engine {
class Button;
class Text;
class UIImage;
}
namespace ScriptableObjects {
class DataStorage;
class LeagueControl;
}
class UITextContents;
class UIGraphicContents;

namespace Gameplay {

class SoccerEndUI : public engine::Behaviour {
public:
    std::vector<std::string> m_WinTexts, m_LoseTexts, m_DrawTexts;  // display form
    engine::Text* m_EndText = nullptr;
    engine::Text* m_CoinText = nullptr;
    // The amount on show: the match's pay, 0 for training or two players, and kFreeCoins after a
    // rewarded video.
    int m_CoinNum = 0;
    std::array<engine::Text*, 2> m_ScoreTexts{};
    engine::Button* m_FreeCoinBtn = nullptr;
    std::array<engine::UIImage*, 2> m_TeamImages{};
    std::array<engine::Text*, 2> m_TeamNames{};
    ScriptableObjects::LeagueControl* m_LeagueControl = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    const UITextContents* m_Texts = nullptr;
    const UIGraphicContents* m_Graphics = nullptr;
    bool m_IsAndroid = false;
    MatchScreenData data;

    static constexpr int kWinCoins = 50, kDrawCoins = 20, kLossCoins = 10, kFreeCoins = 50;

    void Start() override;
    void Update() override;

    void BtnFreeCoin();
    void HandleGetFreeCoin();
    void ExtiBtn();
    void RestartBtn();
    void ContinueCupScene();

private:
    bool IsCupMatch() const;
    void CountMatch(int userGoals, int otherGoals);
    std::function<void()> FreeCoinReward();
};

}  // namespace Gameplay
