/*
 * Runs the match's screens: intro, HUD, half time and pause. The intro, HUD and half-time screens
 * poll GameControl::m_Main each frame for state, clock and score instead of being told of changes.
 * Buttons call back into GameControl or the world, and the pause menu's camera settings go through
 * m_DataStorage to CameraControl.
 */
#include "presentation/MatchScreens.h"

#include <algorithm>

#include "data/DataStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "footballers/Player.h"
#include "frontend/UISystem.h"
#include "match/GameControl.h"
#include "presentation/CameraControl.h"
#include "presentation/MatchClock.h"
#include "presentation/SoundGallery.h"
#include "teams/TeamControl.h"

namespace Gameplay {

namespace {
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

// Both checks report just the frame of the press, so holding the key does not toggle the pause
// repeatedly.
bool PausePressed(const engine::Input& in) {
    return in.GetKeyDown(engine::KeyCode::Escape) || in.GetGamepadButtonDown(engine::GamepadButton::Start);
}

// ---------------------------------------------------------------- intro

void MatchStartMenu::Start() {
    for (int i = 0; i < 2; ++i) {
        data.ShowLogo(m_TeamLogos[i], i);
        data.ShowTitle(m_TeamNames[i], i);
    }
}

void MatchStartMenu::Update() {
    GameControl* gc = GameControl::m_Main.get();
    // Polled, so the screen goes away whichever state follows the intro.
    if (gc && gc->GameState != GameStates::MatchIntro) UISystem::RemoveUI("MatchStartMenuUI");
}

// ------------------------------------------------------------------ HUD

void MatchUI::Start() {
    for (int i = 0; i < 2; ++i) data.ShowLogo(m_TeamLogos[i], i);
}

void MatchUI::Update() {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc) return;
    // The desktop's Escape key and a pad's Start are the HUD's pause button.
    if (!m_IsAndroid && PausePressed(world().input) && !gc->Pause) gc->PauseGame();
    if (!world().presentation) return;  // the texts below are only seen
    SetText(m_TimeTxt, MatchClockText(gc->MatchTime));
    if (gc->Team1) SetText(m_ScoresTxt[0], std::to_string(gc->Team1->Score));
    if (gc->Team2) SetText(m_ScoresTxt[1], std::to_string(gc->Team2->Score));
    PlaceName();
}

void MatchUI::PlaceName() {
    GameControl* gc = GameControl::m_Main.get();
    TeamControl* team = gc ? gc->PlayerTeam : nullptr;
    // With no footballer in control the panel keeps its last text and place.
    if (!team || team->InControlPlayer == -1) return;
    int i = team->InControlPlayer;
    if (i < 0 || i >= static_cast<int>(team->Players.size()) || !team->Players[i]) return;
    Player* p = team->Players[i];
    if (p->PlayerData) {
        SetText(m_PlayerName, p->PlayerData->m_TitleFarsi);
        if (m_PlayerImage) m_PlayerImage->sprite = p->PlayerData->m_Icon;
    }
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam || !m_PlayerNamePanel || !m_MainCanvas) return;
    // Projects a point 4 units above the footballer's origin, so the name does not cover him.
    engine::Vector3 s = cam->WorldToScreenPoint(p->transform().position() + engine::Vector3{0, 4, 0});
    engine::Rect canvas = m_MainCanvas->rect();
    // At least 1, since both sizes are divisors below.
    float sw = static_cast<float>(std::max(1, cam->screenWidth()));
    float sh = static_cast<float>(std::max(1, cam->screenHeight()));
    // Screen pixels become canvas units measured from the centre: on a 1600-wide canvas, a point
    // at 1440 of 1920 pixels gives 1600 * (0.75 - 0.5) = 400. The extra 50 raises the panel above
    // the projected point.
    m_PlayerNamePanel->transform().SetLocalPosition(
        {canvas.width * (s.x / sw - 0.5f), canvas.height * (s.y / sh - 0.5f) + 50, s.z});
}

// ------------------------------------------------------------ half time

engine::Ref<MatchHighlightMenu> MatchHighlightMenu::m_Current;

void MatchHighlightMenu::Update() {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc) return;
    if (gc->Team1) SetText(TeamScores[0], std::to_string(gc->Team1->Score));
    if (gc->Team2) SetText(TeamScores[1], std::to_string(gc->Team2->Score));
    data.ShowLogo(TeamLogo1, 0);
    data.ShowLogo(TeamLogo2, 1);
}

void MatchHighlightMenu::ResumeGame() {
    if (GameControl* gc = GameControl::m_Main.get()) gc->ContinueHalfTime();
    // Hidden even without a GameControl, so the button still closes the panel.
    gameObject().SetActive(false);
}

// ---------------------------------------------------------------- pause

void PauseUI::Update() {
    // The key that paused resumes, and so does the pad's back button. The menu
    // opened in the frame of the pausing press first runs the frame after, so
    // one press never does both.
    const engine::Input& in = world().input;
    // A screen opened over the menu (the controls) has the keys.
    UISystem* ui = UISystem::m_Main.get();
    if (ui && !ui->m_UIStack.empty() && ui->m_UIStack.back().get() != &gameObject()) return;
    if (PausePressed(in) || in.GetGamepadButtonDown(engine::GamepadButton::East)) BtnContinue();
}

void PauseUI::BtnContinue() {
    if (GameControl* gc = GameControl::m_Main.get()) gc->ResumeGame();
    UISystem::RemoveUI(&gameObject());
    SoundGallery::PlaySound("button32");
}

void PauseUI::BtnRetry() {
    if (GameControl* gc = GameControl::m_Main.get()) gc->RestartLevel();
    // The time scale belongs to the world, so a slowed or stopped clock could otherwise carry on
    // after the restart.
    world().SetTimeScale(1);
    SoundGallery::PlaySound("button32");
}

void PauseUI::BtnExit() {
    // Set before leaving so that the main menu runs at normal speed.
    world().SetTimeScale(1);
    world().LoadScene("MainMenu");
    SoundGallery::PlaySound("button32");
}

void PauseUI::ChangeSetting(bool angle, int step) {
    if (!m_DataStorage) return;
    // A reference, so the change below lands directly in the stored setting.
    int32_t& value = angle ? m_DataStorage->CameraAngle : m_DataStorage->CameraDistance;
    // A value of 10 with a step of 1 stays 10, matching the range CameraControl scales from.
    value = std::clamp(value + step, 0, 10);
    ShowSettings();
    if (CameraControl* cam = CameraControl::MainCameraControl.get()) {
        // SetSettings must come first, as UpdateCamera places the camera from the values it
        // derives. An angle setting of 6 becomes 25 + 45 * 0.6 = 52 degrees, replacing any tilt
        // made with the keys.
        cam->SetSettings();
        cam->UpdateCamera();
    }
}

void PauseUI::ShowSettings() {
    if (!m_DataStorage) return;
    SetText(m_CamAngle, std::to_string(m_DataStorage->CameraAngle));
    SetText(m_CamDis, std::to_string(m_DataStorage->CameraDistance));
}

// ----------------------------------------------------------------- small

void SprintChargeBar::SetBar(float amount) {
    if (m_BarImage) m_BarImage->fillAmount = amount;
}

void TimePanel::Start() {
    // Saves as soon as the panel starts, so progress does not depend on the player closing it.
    if (m_DataStorage) m_DataStorage->SaveData();
}

void TimePanel::BtnClose() {
    SoundGallery::PlaySound("button32");
    gameObject().SetActive(false);
}

}  // namespace Gameplay
