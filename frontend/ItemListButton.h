#pragma once
// One entry of an item list (the squad screen's footballers): its body shows
// the selected or the normal picture, and a press hands the item's numbers to
// the list's handler.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace UI {

class ItemListButton : public engine::Behaviour {
public:
    int32_t m_ItemNum = 0;   // the item's catalogue index
    int32_t m_ItemNum2 = 0;  // passed along to the handler
    bool m_IsSelected = false;
    engine::Ref<engine::UIImage> m_MainBody;
    engine::Ref<engine::Text> m_FarsiTitles;
    std::array<std::string, 2> m_MainBodySprites;  // [0] normal, [1] selected
    std::function<bool(int32_t, int32_t)> f_Clicked;

    void Update() override;
    void BtnClicked();
};

}  // namespace UI
