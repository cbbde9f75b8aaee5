/*
 * Mirrors the match's power slots onto two HUD buttons each frame and runs down the timer of the
 * power notice. Update reads the slots from the current MatchPowers, hides the button of a slot
 * with no power and has SlotCaption word the others; taps go the other way, through BtnUsePower
 * into UsePower. Shown texts are remembered, so that the conversion to display form runs only when
 * a text changes.
 */
#include "presentation/PowerHud.h"

#include <cmath>

#include "data/Contents.h"
#include "data/ControlBindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/MatchPowers.h"
#include "match/PowerEffects.h"
#include "presentation/KeyCaptions.h"

using ScriptableObjects::ControlActions;
using ScriptableObjects::PowerTypes;

namespace Gameplay {

namespace {
constexpr ControlActions kKeys[2] = {ControlActions::Power1, ControlActions::Power2};
constexpr engine::GamepadButton kPadButtons[2] = {engine::GamepadButton::LeftShoulder,
                                                  engine::GamepadButton::LeftTrigger};

// Freeze and Slow are the powers whose Ready caption tells how to fire them; another power shows
// the plain ready word.
bool UsedByKey(int power) {
    return power == static_cast<int>(PowerTypes::Freeze) || power == static_cast<int>(PowerTypes::Slow);
}
}  // namespace

void PowerHud::BtnUsePower(int slot) {
    if (MatchPowers* powers = MatchPowers::m_Main.get()) powers->UsePower(slot);
}

// Reads m_Main unchecked and indexes the titles by s.power, so it needs a live MatchPowers and a
// slot whose power is 0 or more. Update's shown test ensures both.
std::string PowerHud::SlotCaption(int slot) const {
    const MatchPowers::Slot& s = MatchPowers::m_Main->m_Slots[slot];
    std::string status;
    switch (s.state) {
        case MatchPowers::SlotStates::Ready:
            if (!UsedByKey(s.power))
                status = "آماده";
            else if (m_IsAndroid)
                status = "بزن";
            else if (m_LastWasPad)
                status = PadButtonCaption(kPadButtons[slot]);
            else if (m_Controls)
                status = "کلید " + KeyCaption(world().input, m_Controls->Key(kKeys[slot]));
            break;
        case MatchPowers::SlotStates::Active:
            // Rounded up, so 2.1 seconds left reads 3 and a running power does not read 0 early.
            status = std::to_string(static_cast<int>(std::ceil(s.left)));
            break;
        case MatchPowers::SlotStates::Used:
            status = "مصرف شد";
            break;
        case MatchPowers::SlotStates::Empty:
            break;
    }
    return ActivePowerEffects().titles[s.power] + "\n" + status;
}

// A pad already connected makes the first guess, before Update hands the flag to PadInUse.
void PowerHud::Start() { m_LastWasPad = world().input.FirstGamepad() >= 0; }

void PowerHud::Update() {
    MatchPowers* powers = MatchPowers::m_Main.get();
    PadInUse(world().input, m_LastWasPad);
    for (int i = 0; i < MatchPowers::kSlots; ++i) {
        if (!m_Buttons[i]) continue;
        const bool shown = powers && powers->m_Slots[i].power >= 0;
        if (m_Buttons[i]->activeSelf() != shown) m_Buttons[i]->SetActive(shown);
        if (!shown) continue;
        const MatchPowers::Slot& s = powers->m_Slots[i];
        if (auto* button = m_Buttons[i]->GetComponent<engine::Button>())
            button->interactable = s.state != MatchPowers::SlotStates::Used;  // a spent power is dimmed
        const std::string caption = SlotCaption(i);
        // Both sides are in logical form: the remembered string is the input of ToDisplayForm, not
        // its result.
        if (m_Captions[i] && caption != m_ShownCaptions[i]) {
            m_ShownCaptions[i] = caption;
            m_Captions[i]->text = engine::ToDisplayForm(caption);
        }
    }
    // The notice counts only the time the HUD is shown, so that one given
    // while the goal card is up is still read when the HUD comes back.
    const bool notice = powers && powers->m_NoticeLeft > 0;
    if (m_NoticePanel && m_NoticePanel->activeSelf() != notice) m_NoticePanel->SetActive(notice);
    // From here on powers is not null, since notice is true only with one.
    if (!notice) return;
    if (m_Notice && powers->m_Notice != m_ShownNotice) {
        m_ShownNotice = powers->m_Notice;
        m_Notice->text = engine::ToDisplayForm(m_ShownNotice);
    }
    powers->m_NoticeLeft -= time().deltaTime;
}

}  // namespace Gameplay
