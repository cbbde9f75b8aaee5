/*
 * Prepares the panel's parts before use, leads to the store and plays the upgrade sparkle. The
 * panel, frame and picture references may be empty; the step that needs one is then skipped.
 */
#include "frontend/ItemsPanel.h"

#include "engine/core/World.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/InventoryUI.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

namespace UI {

void ItemsPanel::Start() {
    if (engine::GameObject* panel = m_MainItemPanel.get()) panel->SetActive(false);
    world().log.Write("is reading");
    // The frame stays active and is only moved far up.
    if (engine::GameObject* frame = m_SelectFrame.get()) frame->transform().SetLocalPosition({0, 10000, 0});
}

void ItemsPanel::BtnStore() {
    OpenStore(2);
    UISystem::RemoveUI("MainMenuUI");
    // The stadium screen this panel sits on goes too; otherwise it would stay
    // open under the store and every later screen.
    UISystem::RemoveUI("StadiumUI");
    SoundGallery::PlaySound("button32");
}

void ItemsPanel::ShowUpgradeParticle() {
    engine::UIImage* item = m_ItemImage.get();
    if (!item) return;
    // Created under the picture's own parent, so that the local position copied below means the
    // same place for both.
    engine::GameObject* spark = engine::CreateUIObject(world(), "UpgradeParticle", item->transform().parent(),
                                                       {0.5f, 0.5f}, {160, 160});
    spark->transform().SetLocalPosition(item->transform().localPosition());
    engine::UIImage* img = engine::AddImage(spark, "ui.icon.star");
    // Keeps the sparkle from catching presses meant for what lies under it.
    img->raycastTarget = false;
    world().Destroy(spark, 3);
    SoundGallery::PlaySound("Coin1");
}

}  // namespace UI
