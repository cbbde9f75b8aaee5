#pragma once
// The behaviours of the match's screens: intro card, HUD, half-time card and
// pause menu. The end-of-match screen is SoccerEndUI.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "presentation/MatchScreenLinks.h"

namespace engine {
class Input;
class UIImage;
class Text;
class RectTransform;
}
namespace ScriptableObjects {
class ControlBindings;
class DataStorage;
}

namespace Gameplay {

// Escape or a pad's Start this frame: what pauses and resumes the match.
bool PausePressed(const engine::Input& in);

// "MatchStartMenuUI": the two sides; closes itself once the intro is over.
// A pad's A or Start ends the intro when it is let go (so that the press
// does not go on to charge the kick-off). The legend of controls and the
// skip button name the pad's buttons while a pad is in use, the keys
// (as bound) otherwise.
class MatchStartMenu : public engine::Behaviour {
public:
    static constexpr int kLegendItems = 5;  // moves, pass, shoot, sprint, cross
    std::array<engine::UIImage*, 2> m_TeamLogos{};
    std::array<engine::Text*, 2> m_TeamNames{};
    std::array<engine::Text*, kLegendItems> m_LegendKeys{};
    engine::Text* m_SkipLabel = nullptr;  // the skip button's label
    const ScriptableObjects::ControlBindings* m_Controls = nullptr;
    bool m_IsAndroid = false;
    MatchScreenData data;
    void Start() override;
    void Update() override;
    bool ShowsPad() const { return m_PadShown; }

private:
    void ShowControls(bool pad);
    bool m_LastWasPad = false;
    bool m_PadShown = false;
    bool m_Shown = false;
    bool m_SkipHeld = false;  // A or Start went down during the intro
};

// "MatchUI": clock, scores, logos and the name floating over the controlled footballer.
class MatchUI : public engine::Behaviour {
public:
    std::array<engine::UIImage*, 2> m_TeamLogos{};
    engine::Text* m_TimeTxt = nullptr;
    std::array<engine::Text*, 2> m_ScoresTxt{};
    std::array<engine::Text*, 2>
        m_SideNames{};  // "بازیکن ۱" and "بازیکن ۲" under the logos, two players only
    engine::UIImage* m_PlayerNamePanel = nullptr;
    engine::Text* m_PlayerName = nullptr;
    engine::UIImage* m_PlayerImage = nullptr;
    engine::RectTransform* m_MainCanvas = nullptr;
    // Shown while a kick-off or set piece waits for the user: which key or
    // button takes it.
    engine::Text* m_KickHint = nullptr;
    const ScriptableObjects::ControlBindings* m_Controls = nullptr;
    bool m_IsAndroid = false;  // on the desktop, Escape pauses like the pause button
    MatchScreenData data;
    void Start() override;
    void Update() override;

private:
    void PlaceName();
    void ShowKickHint();
    bool m_LastWasPad = false;
    std::string m_KickHintShown;  // the hint's logical text, turned into display form once
};

// "GoalUI": the goal card names the scorer (the scoring side's last
// footballer on the ball) and the score, side 1 on the left as on the HUD.
class GoalCard : public engine::Behaviour {
public:
    engine::Text* m_Scorrer = nullptr;
    engine::Text* m_ScoreText = nullptr;
    void Update() override;
};

// The score of a match as the screens show it: side 1 on the left.
std::string ScoreLine(int side1, int side2);

// "HighlightsMenuUI": the half-time card.
class MatchHighlightMenu : public engine::Behaviour {
public:
    static engine::Ref<MatchHighlightMenu> m_Current;
    engine::UIImage* TeamLogo1 = nullptr;
    engine::UIImage* TeamLogo2 = nullptr;
    std::array<engine::Text*, 2> TeamScores{};
    MatchScreenData data;
    void Awake() override { m_Current = this; }
    void Update() override;
    // BtnResume: the second half, and the card goes.
    void ResumeGame();
};

// "PauseMenuUI": continue, retry, exit and the camera settings.
class PauseUI : public engine::Behaviour {
public:
    engine::Text* m_CamAngle = nullptr;
    engine::Text* m_CamDis = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    void Start() override { ShowSettings(); }
    void Update() override;
    void BtnContinue();
    void BtnRetry();
    void BtnExit();
    void BtnCamAngleNext() { ChangeSetting(true, +1); }
    void BtnCamAnglePrev() { ChangeSetting(true, -1); }
    void BtnCamDisNext() { ChangeSetting(false, +1); }
    void BtnCamDisPrev() { ChangeSetting(false, -1); }

private:
    void ChangeSetting(bool angle, int step);
    void ShowSettings();
};

// Shows a charge as the fill of its bar image; nothing in the match calls it.
class SprintChargeBar : public engine::Behaviour {
public:
    engine::UIImage* m_BarImage = nullptr;
    void SetBar(float amount);
};

// A panel that saves progress when it opens and hides on its close button.
class TimePanel : public engine::Behaviour {
public:
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    void Start() override;
    void BtnClose();
};

}  // namespace Gameplay
