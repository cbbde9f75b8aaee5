#include "presentation/MatchScreens.h"

#include <algorithm>

#include "data/ControlBindings.h"
#include "data/DataStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/text/Bidi.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "presentation/CameraControl.h"
#include "presentation/KeyCaptions.h"
#include "presentation/MatchClock.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"
#include "teams/TeamControl.h"

namespace Gameplay {

namespace {
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

using ScriptableObjects::ControlActions;
using ScriptableObjects::ControlBindings;

const ControlBindings& Bindings(const ControlBindings* c) {
    static const ControlBindings defaults;
    return c ? *c : defaults;
}

// The keys that move, as the player reads them: "the arrows" for the arrow
// keys, else the four keys.
std::string MoveKeysCaption(const engine::Input& in, const ControlBindings& c) {
    using engine::KeyCode;
    if (c.Key(ControlActions::MoveUp) == KeyCode::UpArrow &&
        c.Key(ControlActions::MoveDown) == KeyCode::DownArrow &&
        c.Key(ControlActions::MoveLeft) == KeyCode::LeftArrow &&
        c.Key(ControlActions::MoveRight) == KeyCode::RightArrow)
        return "جهت‌ها";
    std::string out;
    for (ControlActions a : {ControlActions::MoveUp, ControlActions::MoveLeft, ControlActions::MoveDown,
                             ControlActions::MoveRight})
        out += (out.empty() ? "" : " ") + KeyCaption(in, c.Key(a));
    return out;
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
    m_LastWasPad = world().input.FirstGamepad() >= 0;
    ShowControls(m_LastWasPad);
}

void MatchStartMenu::Update() {
    GameControl* gc = GameControl::m_Main.get();
    if (gc && gc->GameState != GameStates::MatchIntro) {
        UISystem::RemoveUI("MatchStartMenuUI");
        return;
    }
    const engine::Input& in = world().input;
    const bool pad = PadInUse(in, m_LastWasPad);
    if (pad != m_PadShown) ShowControls(pad);
    // As the Return key, not in the card's first second (a press meant for
    // the menu before it).
    const bool held = in.GetGamepadButton(engine::GamepadButton::South) ||
                      in.GetGamepadButton(engine::GamepadButton::Start);
    if (held) {
        if (world().time.timeSinceLevelLoad > 1.0f) m_SkipHeld = true;
    } else if (m_SkipHeld) {
        m_SkipHeld = false;
        world().log.Write("match intro: ended by the pad");
        if (gc) gc->EndMatchIntro();
    }
}

void MatchStartMenu::ShowControls(bool pad) {
    m_PadShown = pad;
    const engine::Input& in = world().input;
    const ControlBindings& c = Bindings(m_Controls);
    const std::string keys[kLegendItems] = {
        pad ? "استیک" : MoveKeysCaption(in, c),
        pad ? PadButtonCaption(engine::GamepadButton::South) : KeyCaption(in, c.Key(ControlActions::Pass)),
        pad ? PadButtonCaption(engine::GamepadButton::East) : KeyCaption(in, c.Key(ControlActions::Shoot)),
        pad ? PadButtonCaption(engine::GamepadButton::West) : KeyCaption(in, c.Key(ControlActions::Sprint)),
        pad ? PadButtonCaption(engine::GamepadButton::North) : KeyCaption(in, c.Key(ControlActions::Cross))};
    for (int i = 0; i < kLegendItems; ++i) SetText(m_LegendKeys[i], engine::ToDisplayForm(keys[i]));
    std::string skip = "شروع بازی";
    if (pad)
        skip += " (A یا Start)";
    else if (!m_IsAndroid)
        skip += " (اینتر)";
    SetText(m_SkipLabel, engine::ToDisplayForm(skip));
}

// ------------------------------------------------------------------ HUD

namespace {
constexpr float kHeadHeight = 2.1f;  // world units above the feet: the top of the head
constexpr float kNameGap = 8;        // canvas units between the footballer and the label
constexpr float kTopBand = 0.2f;     // of the canvas height, from the top: the far touch line and the board
}  // namespace

void MatchUI::Start() {
    for (int i = 0; i < 2; ++i) {
        data.ShowLogo(m_TeamLogos[i], i);
        // Two people playing: each logo is named after its person.
        if (m_SideNames[i]) {
            engine::Transform* tag = m_SideNames[i]->gameObject().transform().parent();
            if (tag) tag->gameObject().SetActive(data.TwoPlayers());
            data.ShowTitle(m_SideNames[i], i);
        }
    }
    m_LastWasPad = world().input.FirstGamepad() >= 0;
    ShowKickHint();
}

void MatchUI::Update() {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc) return;
    // The desktop's Escape key and a pad's Start are the HUD's pause button.
    if (!m_IsAndroid && PausePressed(world().input) && !gc->Pause) gc->PauseGame();
    PadInUse(world().input, m_LastWasPad);
    ShowKickHint();
    if (!world().presentation) return;  // the texts below are only seen
    SetText(m_TimeTxt, MatchClockText(gc->MatchTime));
    if (gc->Team1) SetText(m_ScoresTxt[0], std::to_string(gc->Team1->Score));
    if (gc->Team2) SetText(m_ScoresTxt[1], std::to_string(gc->Team2->Score));
    PlaceName();
}

// The kick-off (and every set piece) waits for the user's footballer on the
// ball to pass: the hint says with which key or button.
void MatchUI::ShowKickHint() {
    if (!m_KickHint) return;
    GameControl* gc = GameControl::m_Main.get();
    TeamControl* team = gc ? gc->PlayerTeam : nullptr;
    Ball* ball = Ball::MainBall.get();
    bool setPiece = false;
    if (gc) switch (gc->GameState) {
            case GameStates::ReadyToStart:
            case GameStates::OutThrow:
            case GameStates::GoalKick:
            case GameStates::CornerKick:
            case GameStates::FoulFreeKick:
                setPiece = true;
                break;
            default:
                break;
        }
    auto waitsFor = [&](TeamControl* side) {
        const int i = side ? side->InControlPlayer : -1;
        Player* controlled =
            side && i >= 0 && i < static_cast<int>(side->Players.size()) ? side->Players[i] : nullptr;
        return setPiece && !gc->Pause && side->Attack && controlled && ball &&
               ball->Owner.get() == controlled;
    };
    // In a two-player match side 2's person takes its own kick-offs and set pieces.
    const bool second =
        gc && gc->Team2 && gc->Team2->ControlType == ControlTypes::Player && waitsFor(gc->Team2);
    if (second) team = gc->Team2;
    const bool waiting = second || (team && waitsFor(team));
    // The hint stands on a panel of its own: that is what shows and hides.
    engine::Transform* panel = m_KickHint->gameObject().transform().parent();
    engine::GameObject& shown = panel ? panel->gameObject() : m_KickHint->gameObject();
    if (shown.activeSelf() != waiting) shown.SetActive(waiting);
    if (!waiting) return;
    std::string key;
    const bool onPad =
        team->InputType == ControlInputTypes::Joy1 || team->InputType == ControlInputTypes::Joy2;
    if (m_IsAndroid)
        key = "دکمه پاس";
    else if (data.TwoPlayers() ? onPad : m_LastWasPad)
        key = PadButtonCaption(engine::GamepadButton::South);
    else
        key = KeyCaption(world().input, Bindings(m_Controls).Key(ControlActions::Pass, second ? 1 : 0));
    std::string what = gc->GameState == GameStates::ReadyToStart ? "برای شروع بازی " : "برای زدن ضربه ";
    if (data.TwoPlayers()) what = std::string(second ? "بازیکن ۲: " : "بازیکن ۱: ") + what;
    const std::string logical = what + key + " را بزن";
    if (logical == m_KickHintShown) return;
    m_KickHintShown = logical;
    m_KickHint->text = engine::ToDisplayForm(logical);
}

void MatchUI::PlaceName() {
    GameControl* gc = GameControl::m_Main.get();
    TeamControl* team = gc ? gc->PlayerTeam : nullptr;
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
    // Just over the head, so that it covers no one behind the footballer;
    // in the upper part of the screen (near the far touch line, where the
    // scramble and the scoreboard are) just under the feet instead.
    const engine::Vector3 at = p->transform().position();
    const engine::Vector3 head = cam->WorldToScreenPoint(at + engine::Vector3{0, kHeadHeight, 0});
    const engine::Vector3 feet = cam->WorldToScreenPoint(at);
    engine::Rect canvas = m_MainCanvas->rect();
    float sw = static_cast<float>(std::max(1, cam->screenWidth()));
    float sh = static_cast<float>(std::max(1, cam->screenHeight()));
    const float halfHeight =
        m_PlayerNamePanel->gameObject().GetComponent<engine::RectTransform>()
            ? m_PlayerNamePanel->gameObject().GetComponent<engine::RectTransform>()->rect().height / 2
            : 27;
    float y = canvas.height * (head.y / sh - 0.5f) + halfHeight + kNameGap;
    if (y + halfHeight > canvas.height * (0.5f - kTopBand))
        y = canvas.height * (feet.y / sh - 0.5f) - halfHeight - kNameGap;
    m_PlayerNamePanel->transform().SetLocalPosition({canvas.width * (head.x / sw - 0.5f), y, head.z});
}

// ------------------------------------------------------------ goal card

std::string ScoreLine(int side1, int side2) { return std::to_string(side1) + " - " + std::to_string(side2); }

void GoalCard::Update() {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc || !gc->Team1 || !gc->Team2) return;
    // The routine hands the kick-off to the side that conceded.
    TeamControl* scorers = gc->OwnerTeam ? gc->OwnerTeam->OtherTeam : nullptr;
    Player* last = scorers ? scorers->LastBallPlayer.get() : nullptr;
    SetText(m_Scorrer, last && last->PlayerData ? last->PlayerData->m_TitleFarsi : "");
    SetText(m_ScoreText, ScoreLine(gc->Team1->Score, gc->Team2->Score));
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
