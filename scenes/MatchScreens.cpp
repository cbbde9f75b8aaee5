// The screens of a match. Each is a canvas with the buttons a player presses;
// their look comes with the interface kit.
#include "scenes/MatchScreens.h"

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frontend/UISystem.h"
#include "match/GameControl.h"

using engine::GameObject;
using engine::World;
using Gameplay::GameControl;

namespace toop {

namespace {

// One button: its object's name and the action a press runs. The name is only pointed at, so it
// should be a literal.
struct ButtonSpec {
    const char* name;
    std::function<void(World&)> onPress;
};

// Registers a template that makes a canvas with one child object per button. The name and the list
// are captured by value, because the template runs after the caller's temporaries are gone.
void RegisterScreen(World& world, const std::string& name, std::vector<ButtonSpec> buttons) {
    world.RegisterTemplate(name, [name, buttons](World& w) {
        GameObject* root = w.CreateGameObject(name);
        root->AddComponent<engine::Canvas>();
        for (const auto& b : buttons) {
            GameObject* obj = w.CreateGameObject(b.name, &root->transform());
            auto* button = obj->AddComponent<engine::Button>();
            auto fn = b.onPress;
            World* wp = &w;
            // The listener holds its own copy of the action and does not depend on the loop
            // variable.
            button->AddListener([wp, fn] { fn(*wp); });
        }
        return root;
    });
}

// Does nothing when no match is running.
void WithMatch(const std::function<void(GameControl&)>& fn) {
    if (GameControl* gc = GameControl::m_Main.get()) fn(*gc);
}

}  // namespace

std::vector<std::string> MatchScreenNames() {
    return {"MatchStartMenuUI", "MatchUI", "GoalUI", "HighlightsMenuUI", "PauseMenuUI", "MatchEndMenuUI"};
}

void RegisterMatchScreens(World& world, GameAssets& assets) {
    RegisterScreen(world, "MatchStartMenuUI",
                   {{"BtnSkip", [](World&) { WithMatch([](GameControl& gc) { gc.EndMatchIntro(); }); }}});
    RegisterScreen(world, "MatchUI",
                   {{"BtnPause", [](World&) { WithMatch([](GameControl& gc) { gc.PauseGame(); }); }}});
    // An empty list is valid and gives a bare canvas.
    RegisterScreen(world, "GoalUI", {});
    RegisterScreen(world, "HighlightsMenuUI",
                   {{"BtnContinue", [](World&) {
                       // The card is removed outside WithMatch, so it closes even without a match
                       // to continue.
                       WithMatch([](GameControl& gc) { gc.ContinueHalfTime(); });
                       UISystem::RemoveUI("HighlightsMenuUI");
                   }}});
    RegisterScreen(world, "PauseMenuUI",
                   {{"BtnContinue", [](World&) { WithMatch([](GameControl& gc) { gc.ResumeGame(); }); }},
                    {"BtnRetry", [](World& w) {
                         WithMatch([](GameControl& gc) { gc.RestartLevel(); });
                         // Also outside WithMatch: time returns to normal speed whether or not a
                         // match was there to restart.
                         w.SetTimeScale(1);
                     }}});
    GameAssets* a = &assets;
    RegisterScreen(world, "MatchEndMenuUI", {{"BtnNext", [a](World& w) {
                                                  (void)a;
                                                  w.LoadScene("MainMenu");
                                              }}});
}

}  // namespace toop
