/*
 * Picks the picture from m_IsSelected on every update, so changing the flag is enough.
 */
#include "frontend/ItemListButton.h"

#include "engine/ui/UIImage.h"

namespace UI {

void ItemListButton::Update() {
    if (engine::UIImage* body = m_MainBody.get()) body->sprite = m_MainBodySprites[m_IsSelected ? 1 : 0];
}

void ItemListButton::BtnClicked() {
    if (f_Clicked) f_Clicked(m_ItemNum, m_ItemNum2);
}

}  // namespace UI
