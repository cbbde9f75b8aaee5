/*
 * Opens screens as named copies of templates and closes them by name or by object. The static
 * calls go through m_Main, which Awake sets; until then they do nothing and return null or false.
 * m_UIStack holds the open copies in opening order, and both removal and lookup search it.
 */
#include "frontend/UISystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

using engine::GameObject;

engine::Ref<UISystem> UISystem::m_Main;

void UISystem::Start() {
    if (!m_InitUI.empty()) ShowUI(m_InitUI);
}

bool UISystem::FindUIByName(const std::string& uiName) {
    UISystem* ui = m_Main.get();
    if (!ui) return false;
    return std::find(ui->m_UIPrefabs.begin(), ui->m_UIPrefabs.end(), uiName) != ui->m_UIPrefabs.end();
}

GameObject* UISystem::ShowUI(const std::string& uiName) {
    UISystem* ui = m_Main.get();
    if (!ui) return nullptr;
    // The name must be in this manager's own list and also exist as a template in the world.
    if (!FindUIByName(uiName) || !ui->world().HasTemplate(uiName)) {
        ui->world().log.Write("UI not found : " + uiName);
        return nullptr;
    }
    GameObject* copy = ui->world().Instantiate(uiName, {}, {}, &ui->transform());
    if (!copy) return nullptr;
    copy->transform().SetLocalPosition({});
    // RemoveUI and FindOpenUIByName compare this name with the template's, so the copy must carry
    // it unchanged.
    copy->name = uiName;
    ui->m_UIStack.push_back(copy);
    // Later screens get higher numbers: starting from 1, the first canvas gets 1 and the next 2.
    // Closing a screen does not lower the counter.
    if (auto* canvas = copy->GetComponentInChildren<engine::Canvas>()) canvas->sortingOrder = ui->m_LayerOrder++;
    return copy;
}

void UISystem::RemoveUI(const std::string& uiName) {
    UISystem* ui = m_Main.get();
    if (!ui) return;
    auto& stack = ui->m_UIStack;
    // Erasing moves the next entry into slot i, so i advances only when nothing was removed. This
    // closes every open copy of the name, even adjacent ones.
    for (size_t i = 0; i < stack.size();) {
        GameObject* obj = stack[i].get();
        if (obj && obj->name == uiName) {
            ui->world().Destroy(obj);
            stack.erase(stack.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void UISystem::RemoveUI(GameObject* uiObj) {
    UISystem* ui = m_Main.get();
    if (!ui || !uiObj) return;
    auto& stack = ui->m_UIStack;
    for (size_t i = 0; i < stack.size();) {
        if (stack[i].get() == uiObj) {
            ui->world().Destroy(uiObj);
            stack.erase(stack.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

GameObject* UISystem::FindOpenUIByName(const std::string& uiName) {
    UISystem* ui = m_Main.get();
    if (!ui) return nullptr;
    // With several copies open, the oldest one is returned.
    for (auto& r : ui->m_UIStack)
        if (r && r->name == uiName) return r.get();
    return nullptr;
}

std::vector<std::string> UISystem::OpenScreenNames() const {
    std::vector<std::string> out;
    for (auto& r : m_UIStack)
        if (r) out.push_back(r->name);
    return out;
}
