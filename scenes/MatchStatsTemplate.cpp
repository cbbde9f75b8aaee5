/*
 * Adds a statistics view to a window: a button, a panel nested in the window and a grid of labels,
 * all handed to one MatchStatsPanel on the screen object. The value labels start empty and are
 * reached by row, then side.
 */
#include "scenes/MatchStatsTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "presentation/MatchStatsPanel.h"
#include "scenes/ScreenKit.h"

namespace toop {

void AddMatchStatsPanel(engine::World& w, engine::GameObject& screen, engine::Transform* window) {
    auto* stats = screen.AddComponent<Gameplay::MatchStatsPanel>();
    engine::Ref<Gameplay::MatchStatsPanel> ref = stats;
    kit::TextButton(w, window, "BtnStats", "آمار بازی", kit::kBlue, {0.5f, 0.5f}, {190, 70}, {265, -70},
                    [ref] {
                        if (ref) ref->BtnStats();
                    });
    engine::GameObject* panel = kit::Window(w, window, {640, 520}, {0, 10}, &kit::kBlue);
    panel->name = "StatsPanel";
    stats->m_Panel = panel;
    engine::Transform* t = &panel->transform();
    kit::Label(w, t, "StatsTitle", "آمار بازی", 44, {0.5f, 1}, {500, 70}, {0, -50}, kit::kGold);
    const char* rows[] = {"مالکیت توپ", "شوت", "پاس", "تکل", "خطا"};
    // rows needs a caption for each of the kRows figures, in the order of m_Values.
    for (int r = 0; r < Gameplay::MatchStatsPanel::kRows; ++r) {
        // Rows step down by 62 from -130, so row 4 is at -378.
        float y = -130.0f - 62.0f * r;
        kit::Label(w, t, std::string("Stat") + std::to_string(r), rows[r], 32, {0.5f, 1}, {260, 56}, {0, y});
        stats->m_Values[r][0] = kit::Label(w, t, "Side1_" + std::to_string(r), "", 36, {0.5f, 1}, {140, 56},
                                           {-220, y}, kit::kGold);
        stats->m_Values[r][1] = kit::Label(w, t, "Side2_" + std::to_string(r), "", 36, {0.5f, 1}, {140, 56},
                                           {220, y}, kit::kGold);
    }
    // Calls the same method as the opening button, so BtnStats has to serve both ways.
    kit::TextButton(w, t, "BtnCloseStats", "بستن", kit::kGrey, {0.5f, 0}, {200, 66}, {0, 50}, [ref] {
        if (ref) ref->BtnStats();
    });
}

}  // namespace toop
