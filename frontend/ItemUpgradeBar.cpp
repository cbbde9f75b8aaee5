/*
 * Level 1 of 4 fills 0.25; a maximum of zero or below empties the bar instead of dividing.
 */
#include "frontend/ItemUpgradeBar.h"

#include <algorithm>

#include "engine/ui/UIImage.h"

namespace UI {

void ItemUpgradeBar::Update() {
    if (engine::UIImage* bar = m_Bar.get())
        bar->fillAmount =
            m_MaxLevel > 0 ? std::clamp(static_cast<float>(m_Level) / m_MaxLevel, 0.0f, 1.0f) : 0.0f;
}

}  // namespace UI
