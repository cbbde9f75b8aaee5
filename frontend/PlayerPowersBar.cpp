#include "frontend/PlayerPowersBar.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace UI {

void PlayerPowersBar::Show(float fill, float next) {
    if (engine::UIImage* bar = m_Bar.get()) bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    if (engine::UIImage* bar = m_SecondBar.get()) bar->fillAmount = std::clamp(next, 0.0f, 1.0f);
    // A hair over the value before truncating: 0.37 in a float is 0.36999..., which shows 37.
    if (engine::Text* t = m_CountText.get()) t->text = std::to_string(static_cast<int>(fill * 100 + 1e-3f));
}

}  // namespace UI
