// Every screen of the menu scene and every message box panel, opened alone:
// the arrows reach each of its buttons from where the focus starts, and
// Escape finds a back or close button on it.
#include <deque>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/MenuScreens.h"
#include "screens/FocusRules.h"
#include "screens/MenuFocus.h"
#include "screens/UIMessage_A.h"
#include "screens/UIMessage_B.h"
#include "screens/UIMessage_C.h"
#include "tests/frontend/MainMenuFixture.h"

namespace toop::testing {

namespace {

using UI::FocusDirection;

// Walks the menu's arrow focus as a graph: buttons are nodes and the four directions are edges.
// Unreached searches breadth first from the starting focus and names what it missed, and
// HasBackButton looks for a button that Escape could press. The tests empty the UI stack with
// CloseAll, open one screen or box, step some frames so the MenuFocus found in the world works on
// it, then ask these helpers. The list test instead follows the focus down a scrolling list.
class MenuFocusReach : public MainMenuRun {
protected:
    void CloseAll() {
        // Nothing steps inside this loop, so it ends only because RemoveUI takes the front screen
        // off the stack at once.
        while (UISystem::m_Main && !UISystem::m_Main->m_UIStack.empty())
            UISystem::RemoveUI(UISystem::m_Main->m_UIStack.front().get());
        Step(2);
    }

    // Names of the buttons the arrows do not reach from the starting focus.
    std::vector<std::string> Unreached(UI::MenuFocus& focus) {
        std::vector<engine::Button*> all = focus.FocusableButtons();
        focus.HideRing();
        focus.Move(FocusDirection::Up);  // settles the focus on the screen's start
        std::set<engine::Button*> seen;
        std::deque<engine::Button*> todo;
        auto visit = [&](engine::Button* b) {
            // insert reports true only for a button not seen before, so each is queued at most
            // once and the search ends even where arrows lead round in a circle. A null focus is
            // dropped.
            if (b && seen.insert(b).second) todo.push_back(b);
        };
        focus.FocusOn(nullptr);
        // With no focusable buttons nothing is queued and the result is empty, the same as full
        // reach, so a caller has to check separately that there are buttons.
        visit(all.empty() ? nullptr : focus.focused());
        while (!todo.empty()) {
            engine::Button* from = todo.front();
            todo.pop_front();
            for (FocusDirection d :
                 {FocusDirection::Left, FocusDirection::Right, FocusDirection::Up, FocusDirection::Down}) {
                // Move leaves the focus on the neighbour, so it goes back to the same button
                // before each direction; otherwise the four moves would chain.
                focus.FocusOn(from);
                focus.Move(d);
                visit(focus.focused());
            }
        }
        std::vector<std::string> out;
        for (engine::Button* b : all)
            if (!seen.count(b)) out.push_back(b->gameObject().name);
        return out;
    }

    bool HasBackButton(UI::MenuFocus& focus) {
        for (engine::Button* b : focus.FocusableButtons())
            for (const std::string& name : UI::BackButtonNames())
                if (b->gameObject().name == name) return true;
        return false;
    }
};

TEST_F(MenuFocusReach, EveryMenuScreenIsReachableByArrowsAndHasAWayBack) {
    Start("");
    Step(3);
    UI::MenuFocus* focus = UI::MenuFocus::Find(world());
    ASSERT_NE(focus, nullptr);
    for (const std::string& name : MenuScreenNames()) {
        SCOPED_TRACE(name);
        CloseAll();
        ASSERT_NE(UISystem::ShowUI(name), nullptr);
        Step(3);
        ASSERT_FALSE(focus->FocusableButtons().empty()) << "no button takes the focus";
        EXPECT_EQ(Unreached(*focus), std::vector<std::string>{});
        EXPECT_TRUE(HasBackButton(*focus)) << "Escape has nothing to press";
    }
}

TEST_F(MenuFocusReach, FocusGoingDownAListScrollsItIntoView) {
    Start("");
    Step(3);
    UI::MenuFocus* focus = UI::MenuFocus::Find(world());
    CloseAll();
    engine::GameObject* squad = UISystem::ShowUI("SquadUI");
    Step(3);
    engine::Button* first = nullptr;
    // rfind with position 0 tests for the prefix alone, and the first match is kept.
    for (engine::Button* b : focus->FocusableButtons())
        if (b->gameObject().name.rfind("Player_", 0) == 0 && !first) first = b;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(focus->FocusOn(first));
    auto* list = squad->GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    const float top = list->normalizedPosition().y;
    std::set<std::string> visited;
    // Names go into a set, so moves that stay on one button count once: the 40 moves must land on
    // at least 11 different names.
    for (int i = 0; i < 40; ++i) {
        focus->Move(FocusDirection::Down);
        Step(2);
        visited.insert(focus->focused()->gameObject().name);
        focus->FocusOn(focus->focused());  // the rectangle as the list now shows it
        EXPECT_GT(focus->focusRect().height, 10) << focus->FocusedPath() << " is in view";
    }
    EXPECT_LT(list->normalizedPosition().y, top) << "the list scrolled down";
    EXPECT_GT(visited.size(), 10u);
}

TEST_F(MenuFocusReach, EveryMessageBoxPanelAnswersEscape) {
    Start("");
    Step(3);
    UI::MenuFocus* focus = UI::MenuFocus::Find(world());
    ASSERT_NE(focus, nullptr);
    struct Kind {
        const char* name;
        // Panels run from 0 to this count less one, so UIMessage_B shows 0 to 6. A panel added to
        // a box is not tested until its count is raised.
        int panels;
    } kinds[] = {{"UIMessage_A", 6}, {"UIMessage_B", 7}, {"UIMessage_C", 4}};
    for (const Kind& k : kinds)
        for (int panel = 0; panel < k.panels; ++panel) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(panel));
            CloseAll();
            // One side is made a std::string so that the text is compared and not the pointers.
            if (k.name == std::string("UIMessage_A")) UISystem::ShowMessage(k.name, panel, "?");
            if (k.name == std::string("UIMessage_B")) UISystem::ShowMessage_B(k.name, panel, "?");
            if (k.name == std::string("UIMessage_C")) UISystem::ShowMessage_C(k.name, panel, "?");
            Step(3);
            EXPECT_EQ(Unreached(*focus), std::vector<std::string>{});
            EXPECT_TRUE(HasBackButton(*focus));
            EXPECT_TRUE(focus->Back());
            Step(2);
            EXPECT_FALSE(UISystem::FindOpenUIByName(k.name)) << "Escape closed the box";
        }
}

}  // namespace

}  // namespace toop::testing
