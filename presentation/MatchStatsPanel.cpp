/*
 * Turns the counters kept by GameControl into display figures and writes them to the text fields
 * once, in Start. Figures does the calculation without touching the panel, and BtnStats only flips
 * visibility, so reopening the panel shows the same numbers.
 */
#include "presentation/MatchStatsPanel.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "match/GameControl.h"

namespace Gameplay {

std::array<std::array<int, 2>, MatchStatsPanel::kRows> MatchStatsPanel::Figures(const GameControl& m) {
    std::array<std::array<int, 2>, kRows> f{};
    float total = m.m_Stat_TeamPossession[0] + m.m_Stat_TeamPossession[1];
    // Only the first share is rounded, since rounding both could total 101: 1 frame against 199
    // gives 0.5, rounded to 1, and leaves 99. With no possession counted, it is 50 to 50.
    int first = total > 0 ? static_cast<int>(std::lround(100.0f * m.m_Stat_TeamPossession[0] / total)) : 50;
    f[Possession] = {first, 100 - first};  // the two always make 100
    for (int s = 0; s < 2; ++s) {
        f[Shots][s] = m.m_Stat_ShotCount[s];
        f[Passes][s] = m.m_Stat_PassCount[s];
        f[Tackles][s] = m.m_Stat_TackleCount[s];
        f[Fouls][s] = m.m_Stat_FoulCount[s];
    }
    return f;
}

void MatchStatsPanel::Start() {
    if (m_Panel) m_Panel->SetActive(false);
    GameControl* match = GameControl::m_Main.get();
    if (!match) return;
    auto figures = Figures(*match);
    for (int r = 0; r < kRows; ++r)
        for (int s = 0; s < 2; ++s)
            if (engine::Text* t = m_Values[r][s].get())
                t->text = std::to_string(figures[r][s]) + (r == Possession ? "%" : "");
}

void MatchStatsPanel::BtnStats() {
    if (m_Panel) m_Panel->SetActive(!m_Panel->activeSelf());
}

}  // namespace Gameplay
