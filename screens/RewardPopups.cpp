/*
 * Shows one reward screen through UISystem, from opening to timed removal.
 */
#include "screens/RewardPopups.h"

#include "engine/ui/Canvas.h"
#include "screens/UISystem.h"

engine::Routine Co_RewardPopup(std::string templateName, std::function<void(engine::GameObject&)> fill) {
    engine::Ref<engine::GameObject> popup = UISystem::ShowUI(templateName);
    if (!popup) co_return;
    if (fill) fill(*popup);
    if (auto* canvas = popup->GetComponentInChildren<engine::Canvas>())
        canvas->sortingOrder = kRewardPopupSortingOrder;
    co_await engine::WaitForSeconds{kRewardPopupSeconds};
    // The pop-up may have been closed during the wait, so the reference is tested again.
    if (popup) UISystem::RemoveUI(popup.get());
}
