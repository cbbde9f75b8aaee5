/*
 * Lets the user mark up to two powers that are in stock and mirrors the pair into
 * DataStorage.PowerNums after each change. A press goes through BtnPower, which picks the slot to
 * write and redraws the frames, while Update keeps the stock numbers current. Leaving the match
 * options for the coin shop parks the pair in a static, and the next Start takes it back once.
 */
#include "frontend/PowerSelectPanel.h"

#include "data/DataStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/MatchOptionMenu.h"
#include "frontend/ScreenLinks.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

namespace UI {

namespace {

constexpr int kPowersTab = 3;

// Null when the button or its frame image is missing, so callers can skip it.
engine::GameObject* FrameOf(engine::UIImage* button) {
    engine::UIImage* frame = button ? UISystem::FindImage(&button->gameObject(), "img-frame") : nullptr;
    return frame ? &frame->gameObject() : nullptr;
}

}  // namespace

std::optional<std::array<int, 2>> PowerSelectPanel::s_KeptPowers;

void PowerSelectPanel::Start() {
    m_SelectedPowers = {-1, -1};
    if (s_KeptPowers) {  // back from the coin shop: the powers marked before, still in stock
        // An unmarked slot holds -1, for which Stock gives 0, so it stays -1 here.
        for (int i = 0; i < 2; ++i)
            if (Stock((*s_KeptPowers)[i]) > 0) m_SelectedPowers[i] = (*s_KeptPowers)[i];
        s_KeptPowers.reset();
        world().log.Write("PowerSelectPanel: back with powers " + std::to_string(m_SelectedPowers[0]) + ", " +
                          std::to_string(m_SelectedPowers[1]));
    }
    // Written even when both are -1, which replaces the choice left from an earlier visit.
    if (m_DataStorage) m_DataStorage->PowerNums = {m_SelectedPowers[0], m_SelectedPowers[1]};
    ShowFrames();
}

int PowerSelectPanel::Stock(int num) const {
    if (!m_DataStorage || !m_DataStorage->PowerCounts) return 0;
    const auto& counts = *m_DataStorage->PowerCounts;
    return num >= 0 && num < static_cast<int>(counts.size()) ? counts[num] : 0;
}

void PowerSelectPanel::Update() {
    for (size_t i = 0; i < m_PowerCounts.size(); ++i)
        if (m_PowerCounts[i]) m_PowerCounts[i]->text = std::to_string(Stock(static_cast<int>(i)));
}

void PowerSelectPanel::BtnPower(int num) {
    if (num < 0 || num >= static_cast<int>(m_PowerButtons.size())) return;
    if (Stock(num) < 1 || m_SelectedPowers[0] == num || m_SelectedPowers[1] == num) return;
    // Slot 0 is filled first, then slot 1, then m_Last makes them alternate: presses 0, 1, 2, 3
    // give {0,-1}, {0,1}, {2,1}, {2,3}.
    if (m_SelectedPowers[0] == -1 || (m_SelectedPowers[1] != -1 && m_Last)) {
        m_SelectedPowers[0] = num;
        m_Last = false;
    } else {
        m_SelectedPowers[1] = num;
        m_Last = true;
    }
    ShowFrames();
    if (m_DataStorage) m_DataStorage->PowerNums = {m_SelectedPowers[0], m_SelectedPowers[1]};
    SoundGallery::PlaySound("Btn1");
}

void PowerSelectPanel::ShowFrames() {
    for (size_t i = 0; i < m_PowerButtons.size(); ++i) {
        const int n = static_cast<int>(i);
        if (engine::GameObject* frame = FrameOf(m_PowerButtons[i]))
            frame->SetActive(m_SelectedPowers[0] == n || m_SelectedPowers[1] == n);
    }
}

// The panel sits on a screen: that screen goes, so that closing the shop does
// not leave it open behind the menu. The match options are kept as they are
// (the powers marked too) and the shop's close brings them back.
void PowerSelectPanel::BtnAdd() {
    UISystem* ui = UISystem::m_Main.get();
    engine::GameObject* screen = nullptr;
    // Climbs from the panel through its parents until one is an open screen of the UI stack;
    // screen stays null if none is.
    for (engine::Transform* t = &transform(); t && ui && !screen; t = t->parent())
        for (auto& open : ui->m_UIStack)
            if (open.get() == &t->gameObject()) screen = &t->gameObject();
    if (MatchOptionMenu* options = screen ? screen->GetComponent<MatchOptionMenu>() : nullptr) {
        // Kept before leaving, because the next panel's Start begins with both slots at -1.
        s_KeptPowers = m_SelectedPowers;
        options->LeaveForCoinShop(kPowersTab);
        return;
    }
    UI::OpenCoinShop(kPowersTab);
    if (screen) UISystem::RemoveUI(screen);
}

}  // namespace UI
