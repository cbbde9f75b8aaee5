#pragma once
// Tabs of a screen: one page and one button per tab; the selected tab's page
// is shown and its button is white, the others are hidden and grey.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class UIImage;
}  // namespace engine

class UITabControl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::UIImage>> m_Tabs;
    std::vector<engine::Ref<engine::Button>> m_TabButtons;
    int m_CurrentTab = 0;

    // Keeps a tab a caller selected right after opening the screen.
    void Start() override { SelectTab(m_CurrentTab); }
    void SelectTab(int num);
};
