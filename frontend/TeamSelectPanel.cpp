/*
 * Steps through the catalogue's kits and shows one at a time with a short slide and fade. TeamNum
 * is the shared state: a menu may set it before Start, Start forces it into range, and Step moves
 * it. ShowTeam copies the kit into the widgets, while Update redraws the counter and advances
 * m_IconTime. The ownership rule sits in KitOwned, which the static and per-panel queries share.
 */
#include "frontend/TeamSelectPanel.h"

#include <algorithm>

#include "data/Contents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "sound/SoundGallery.h"

namespace UI {

namespace {
constexpr float kIconSpeed = 4;               // the animation lasts a quarter of a second
const engine::Vector3 kIconStart{0, 130, 0};  // the logo drops in from above
}  // namespace

bool TeamSelectPanel::KitOwned(const ScriptableObjects::Kit& kit) {
    return kit.m_Unlocked || kit.m_UnlockedAtStart;
}

int TeamSelectPanel::OwnedKitOr(const ScriptableObjects::Contents& contents, int preferred) {
    const auto& kits = contents.m_Kits;
    const int count = static_cast<int>(kits.size());
    if (preferred >= 0 && preferred < count && KitOwned(*kits[preferred])) return preferred;
    for (int i = 0; i < count; ++i)
        if (KitOwned(*kits[i])) return i;
    // Also reached when no kit is owned or the list is empty, so the result is not proof of an
    // owned or even existing kit.
    return 0;
}

const ScriptableObjects::Kit* TeamSelectPanel::ShownKit() const {
    if (!m_Contents || TeamNum < 0 || TeamNum >= static_cast<int>(m_Contents->m_Kits.size())) return nullptr;
    return m_Contents->m_Kits[TeamNum].get();
}

bool TeamSelectPanel::ShownKitOwned() const {
    const ScriptableObjects::Kit* kit = ShownKit();
    return kit && KitOwned(*kit);
}

void TeamSelectPanel::Start() {
    TeamCount = m_Contents ? static_cast<int>(m_Contents->m_Kits.size()) : 0;
    if (TeamCount > 0 && (TeamNum < 0 || TeamNum >= TeamCount)) {
        // With 5 kits, a TeamNum of 9 becomes 4 and -2 becomes 0.
        int fixed = std::clamp(TeamNum, 0, TeamCount - 1);
        world().log.Write("TeamSelectPanel: kit " + std::to_string(TeamNum) + " does not exist (there are " +
                          std::to_string(TeamCount) + "); showing kit " + std::to_string(fixed));
        TeamNum = fixed;
    }
    ShowTeam();
    m_IconTime = 1;  // the first kit is shown without the slide
    if (TeamIcon) {
        TeamIcon->transform().SetLocalPosition({});
        TeamIcon->color.a = 1;
    }
}

void TeamSelectPanel::Update() {
    if (TeamCountText) TeamCountText->text = std::to_string(TeamNum + 1) + " / " + std::to_string(TeamCount);
    if (m_IconTime >= 1 || !TeamIcon) return;
    // A frame of 0.05 s adds 0.2, so five such frames finish the slide. Capping at 1 makes the
    // last step land exactly on the rest position with full opacity.
    m_IconTime = std::min(1.0f, m_IconTime + kIconSpeed * time().deltaTime);
    TeamIcon->transform().SetLocalPosition(kIconStart * (1 - m_IconTime));
    TeamIcon->color = {1, 1, 1, m_IconTime};
}

void TeamSelectPanel::BtnRight() { Step(+1); }
void TeamSelectPanel::BtnLeft() { Step(-1); }

void TeamSelectPanel::Step(int delta) {
    SoundGallery::PlaySound("Click1");
    // TeamCount is the divisor below, and it stays 0 until Start has counted the kits.
    if (TeamCount <= 0) return;
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second one: with 5 kits, stepping left from 0 gives -1, then 4.
    TeamNum = ((TeamNum + delta) % TeamCount + TeamCount) % TeamCount;
    ShowTeam();
    // A new change restarts the slide from the top.
    m_IconTime = 0;
    if (TeamIcon) {
        TeamIcon->transform().SetLocalPosition(kIconStart);
        TeamIcon->color = {1, 1, 1, 0};
    }
}

void TeamSelectPanel::ShowTeam() {
    const ScriptableObjects::Kit* kit = ShownKit();
    if (Title) Title->text = kit ? kit->m_TitleFarsi : "";
    if (TeamIcon) TeamIcon->sprite = kit ? kit->m_Icon : "";
    if (m_LockMark) m_LockMark->SetActive(kit && !KitOwned(*kit));
}

}  // namespace UI
