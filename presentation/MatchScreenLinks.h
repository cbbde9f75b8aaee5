#pragma once
// What the match screens show of the two sides: each side's kit from the setup record.
#include <string>

#include "data/Contents.h"
#include "data/GameplayData.h"

namespace engine {
class UIImage;
class Text;
}

namespace Gameplay {

struct MatchScreenData {
    ScriptableObjects::Contents* m_Contents = nullptr;
    ScriptableObjects::GameplayData* m_GameplayData = nullptr;
    // Side 0 is the user's.
    const ScriptableObjects::Kit* Kit(int side) const;
    void ShowLogo(engine::UIImage* image, int side) const;
    // The club's name, or "بازیکن ۱" and "بازیکن ۲" in a two-player match.
    void ShowTitle(engine::Text* text, int side) const;
    bool TwoPlayers() const;
};

}  // namespace Gameplay
