#pragma once
// The HUD's part of the powers taken into the match: a small button for each
// of the two slots (the power, and its key while it waits for one, its
// seconds while it runs) that a tap or click uses like the power key, and the
// notice that announces what a power did.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace ScriptableObjects {
class ControlBindings;
}

namespace Gameplay {

class PowerHud : public engine::Behaviour {
public:
    std::array<engine::GameObject*, 2> m_Buttons{};
    std::array<engine::Text*, 2> m_Captions{};
    engine::GameObject* m_NoticePanel = nullptr;
    engine::Text* m_Notice = nullptr;
    const ScriptableObjects::ControlBindings* m_Controls = nullptr;
    bool m_IsAndroid = false;

    void Start() override;
    void Update() override;
    // A slot's button: the power key of that slot.
    void BtnUsePower(int slot);

private:
    std::string SlotCaption(int slot) const;
    std::array<std::string, 2> m_ShownCaptions;
    std::string m_ShownNotice;
    bool m_LastWasPad = false;
};

}  // namespace Gameplay
