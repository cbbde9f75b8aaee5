/*
 * Lets the user rebind keys and step the gamepad's dead zone. m_WaitingAction drives it: -1 means
 * idle, and any other value is the index of the action awaiting a key. BtnRebind starts the wait,
 * and Update ends it with a key or Escape. Changes go into m_Controls first, then to the file,
 * then to the texts.
 */
#include "frontend/ControlsUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/ControlsFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Text.h"
#include "presentation/KeyCaptions.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

using engine::KeyCode;
using ScriptableObjects::ControlBindings;

void ControlsUI::Update() {
    const engine::Input& in = world().input;
    // Escape and pad B close the screen, or first give up a wait for a key.
    if (m_WaitingAction < 0) {
        if (in.GetKeyDown(KeyCode::Escape) || in.GetGamepadButtonDown(engine::GamepadButton::East)) BtnBack();
        return;
    }
    if (!m_Controls) return;
    if (m_SkipThisFrame) {
        m_SkipThisFrame = false;
        return;
    }
    // The scan starts past value 0 and takes the first usable key in KeyCode order when several go
    // down in one frame.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        auto k = static_cast<KeyCode>(i);
        if (!in.GetKeyDown(k)) continue;
        if (k == KeyCode::Escape) {
            m_WaitingAction = -1;
            ShowBindings();
            return;
        }
        // A reserved key does not end the wait, and the scan goes on to the other keys of this
        // frame.
        if (ControlBindings::Reserved(k)) {
            world().log.Write(std::string("ControlsUI: ") + engine::KeyName(k) + " is kept for the game");
            continue;
        }
        m_Controls->Rebind(m_WaitingAction, k);
        world().log.Write(std::string("ControlsUI: ") + ControlBindings::ActionName(m_WaitingAction) + " = " +
                          engine::KeyName(k));
        m_WaitingAction = -1;
        Save();
        ShowBindings();
        SoundGallery::PlaySound("button32");
        return;
    }
}

void ControlsUI::BtnRebind(int action) {
    if (action < 0 || action >= ScriptableObjects::kControlActionCount) return;
    m_WaitingAction = action;
    m_SkipThisFrame = true;
    ShowBindings();
    SoundGallery::PlaySound("button32");
}

// From 0.12, one step up gives round(2.4 + 1) = 3 steps, or 0.15. A step down from 0 is clamped
// back to 0.
void ControlsUI::StepDeadZone(int step) {
    if (!m_Controls) return;
    // Whole steps, so that repeated presses land on 0.1, 0.15, ... exactly.
    float v =
        std::round(m_Controls->m_PadDeadZone / kDeadZoneStep + static_cast<float>(step)) * kDeadZoneStep;
    m_Controls->m_PadDeadZone = std::clamp(v, 0.0f, ControlBindings::kMaxDeadZone);
    Save();
    ShowBindings();
    SoundGallery::PlaySound("button32");
}

void ControlsUI::BtnBack() {
    m_WaitingAction = -1;
    UISystem::RemoveUI(&gameObject());
    SoundGallery::PlaySound("pop1");
}

// Callers must have checked m_Controls. A failed save is only logged, and the change stays in
// force in memory.
void ControlsUI::Save() {
    std::string why;
    if (!ScriptableObjects::SaveControls(*m_Controls, why))
        world().log.Write("ControlsUI: not saved: " + why);
}

void ControlsUI::ShowBindings() {
    if (!m_Controls) return;
    const engine::Input& in = world().input;
    // The awaited action shows dots in place of its key, so this has to run after each change of
    // m_WaitingAction.
    for (int i = 0; i < ScriptableObjects::kControlActionCount; ++i)
        if (m_KeyTexts[i])
            m_KeyTexts[i]->text =
                i == m_WaitingAction ? "..."
                                     : engine::ToDisplayForm(Gameplay::KeyCaption(in, m_Controls->m_Keys[i]));
    if (m_DeadZoneText) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.2f", m_Controls->m_PadDeadZone);
        m_DeadZoneText->text = buf;
    }
    if (m_Prompt) m_Prompt->SetActive(m_WaitingAction >= 0);
}
