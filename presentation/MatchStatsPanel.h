#pragma once
// The match's figures side by side on the end-of-match screen: possession
// (percent of the frames a side had the ball), shots, passes, tackles, fouls.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

namespace Gameplay {

class GameControl;

class MatchStatsPanel : public engine::Behaviour {
public:
    enum Row { Possession, Shots, Passes, Tackles, Fouls, kRows };
    // [row][side]: side 1 (the user's) at index 0.
    std::array<std::array<engine::Ref<engine::Text>, 2>, kRows> m_Values;
    engine::Ref<engine::GameObject> m_Panel;

    void Start() override;
    // Shows or hides the panel (the end screen's statistics button).
    void BtnStats();

    // The figures of a match as the panel shows them.
    static std::array<std::array<int, 2>, kRows> Figures(const GameControl& match);
};

}  // namespace Gameplay
