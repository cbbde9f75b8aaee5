#pragma once
// The powers marked for the next match: up to two of the user's five, shown
// with their stock. A third choice replaces the older of the two. The choice
// is kept in DataStorage.PowerNums only; no stock is spent here.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine
namespace ScriptableObjects {
class Contents;
class DataStorage;
}  // namespace ScriptableObjects

namespace UI {

class PowerSelectPanel : public engine::Behaviour {
public:
    std::array<int, 2> m_SelectedPowers = {-1, -1};
    // One per power; each has a child image "img-frame" marking a chosen power.
    std::vector<engine::UIImage*> m_PowerButtons;
    std::vector<engine::Text*> m_PowerCounts;
    bool m_Last = false;  // slot 1 was written last
    ScriptableObjects::Contents* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    void Start() override;
    void Update() override;
    void BtnPower(int num);
    // More powers: the coin shop on its powers tab, in place of the screen this panel is on.
    void BtnAdd();

    // The powers marked when the panel's screen was left for the coin shop.
    static std::optional<std::array<int, 2>> s_KeptPowers;

private:
    int Stock(int num) const;  // 0 for a power the stock has no slot for
    void ShowFrames();
};

}  // namespace UI
