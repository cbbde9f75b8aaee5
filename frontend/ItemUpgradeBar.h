#pragma once
// A level bar of the stadium screen's item list: one step per level. The
// stadium screen lists no items yet, so its bars stay empty.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class UIImage;
}  // namespace engine

namespace UI {

class ItemUpgradeBar : public engine::Behaviour {
public:
    engine::Ref<engine::UIImage> m_Bar;
    int32_t m_Level = 0;
    int32_t m_MaxLevel = 4;

    void Update() override;
};

}  // namespace UI
