/*
 * Without an Animator on the same object Show() does nothing; the last dialog to awake holds
 * m_Main.
 */
#include "frontend/DialogUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

engine::Ref<DialogUI> DialogUI::m_Main;

void DialogUI::Show() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("Show");
}
