/*
 * Answers menu navigation's questions about screens and buttons by comparing object names with
 * fixed tables. The comparisons are exact, upper and lower case included, so renaming a screen or
 * button object means changing its entry here too. A screen in no table gets the ordinary
 * treatment: no default button, focus allowed, Escape left to the navigation.
 */
#include "screens/FocusRules.h"

#include <algorithm>

namespace UI {

namespace {

struct ScreenDefault {
    const char* screen;
    const char* button;
};

// Screens whose primary button is not the right-most of the top row.
const ScreenDefault kDefaults[] = {
    {"MainMenuUI", "BtnFriendly"},     {"TeamMenuUI", "BtnNext"},     {"CupPlayerTeamUI", "BtnNext"},
    {"MatchOptionsMenuUI", "BtnNext"}, {"SquadUI", "BtnNext"},        {"OfflineCupUI", "BtnNext"},
    {"PauseMenuUI", "BtnContinue"},    {"MatchEndMenuUI", "ExtiBtn"}, {"HighlightsMenuUI", "BtnResume"},
};

const char* const kNoFocus[] = {"MatchUI", "MatchStartMenuUI"};
const char* const kOwnEscape[] = {"PauseMenuUI", "ControlsUI"};

// N is deduced from the array, so a table can grow with no count to update. Comparing with a
// std::string makes std::find compare the text, not the pointers.
template <size_t N>
bool Listed(const char* const (&list)[N], const std::string& name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

}  // namespace

const std::vector<std::string>& BackButtonNames() {
    // Built on the first call and shared by reference afterwards. An earlier name wins wherever
    // the buttons sit: with BtnClose and BtnExit both reachable, BtnClose is pressed.
    static const std::vector<std::string> names = {"BtnExitRewardsPanel",
                                                   "BtnClosePlayerPanel",
                                                   "BtnCloseStats",
                                                   "BtnCloseAdvert",
                                                   "BtnCancel",
                                                   "cancel",
                                                   "no",
                                                   "exit",
                                                   "BtnClose",
                                                   "BtnBack",
                                                   "BtnBackToMenu",
                                                   "BtnExit",
                                                   "ok"};  // a box whose only answer is ok
    return names;
}

bool IsCancelName(const std::string& button) { return button == "cancel" || button == "BtnCancel"; }

std::string DefaultFocusName(const std::string& screen) {
    for (const ScreenDefault& d : kDefaults)
        if (screen == d.screen) return d.button;
    return {};
}

bool ScreenTakesNoFocus(const std::string& screen) { return Listed(kNoFocus, screen); }

bool ScreenHandlesEscape(const std::string& screen) { return Listed(kOwnEscape, screen); }

}  // namespace UI
