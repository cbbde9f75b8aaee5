#pragma once
// The screen manager: opens copies of screen templates by name, keeps them in
// opening order, and closes them by name or object.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class UISystem : public engine::Behaviour {
public:
    static engine::Ref<UISystem> m_Main;

    std::vector<std::string> m_UIPrefabs;  // names of the screen templates this manager knows
    std::vector<engine::Ref<engine::GameObject>> m_UIStack;
    int m_LayerOrder = 1;
    int m_MessageLayerOrder = 100;
    std::string m_InitUI;

    void Awake() override { m_Main = this; }
    void Start() override;

    static engine::GameObject* ShowUI(const std::string& uiName);
    static void RemoveUI(const std::string& uiName);
    static void RemoveUI(engine::GameObject* uiObj);
    static bool FindUIByName(const std::string& uiName);
    static engine::GameObject* FindOpenUIByName(const std::string& uiName);
    // Names of the open screens, oldest first (for the trace).
    std::vector<std::string> OpenScreenNames() const;
};
