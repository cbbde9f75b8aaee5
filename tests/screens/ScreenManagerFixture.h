/*
 * Builds the scene in which the screen tests run. SetUp registers the templates, creates the sound
 * gallery and the UISystem inside one build bracket, fills in their lists and runs one frame, so a
 * test body begins with a manager that has already been through a frame. Tests then open and close
 * screens through the static UISystem calls and check the outcome through the shared ui pointer,
 * the world's log and the canvases of the opened objects. Time moves only when a test asks for it.
 */
#pragma once
// A scene with a screen manager, a few plain screen templates, the real
// message box and pop-up templates, and a sound gallery that knows "pop1".
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "scenes/GameAssets.h"
#include "scenes/MessageTemplates.h"
#include "screens/UIMessage_A.h"
#include "screens/UIMessage_B.h"
#include "screens/UIMessage_C.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

namespace uitest {

using engine::GameObject;
using engine::World;

struct ScreenManager : ::testing::Test {
    World world;
    toop::GameAssets assets;
    UISystem* ui = nullptr;
    SoundGallery* sounds = nullptr;

    void SetUp() override {
        world.log.echo = false;
        assets.graphics.m_Graphics = {"msg-no-internet", "msg-coins"};
        toop::RegisterMessageTemplates(world, assets);
        RegisterScreen("Menu", true);
        RegisterScreen("Shop", true);
        RegisterScreen("Plain", false);                // no canvas
        world.RegisterTemplate("Deep", [](World& w) {  // the canvas sits on a child
            GameObject* root = w.CreateGameObject("Deep");
            engine::CreateCanvasRoot(w, "Inner")->transform().SetParent(&root->transform(), false);
            return root;
        });
        world.RegisterTemplate("Unlisted", [](World& w) { return engine::CreateCanvasRoot(w, "Unlisted"); });
        world.BeginBuild();
        sounds = world.CreateGameObject("SoundGallery")->AddComponent<SoundGallery>();
        sounds->sounds.push_back(engine::MakeClip("pop1", {0.0f}));
        ui = world.CreateGameObject("UISystem")->AddComponent<UISystem>();
        // "Missing" is listed with no template behind it, while "Unlisted" has a template but no
        // entry here, so each half of the lookup can fail on its own.
        ui->m_UIPrefabs = {"Menu", "Shop", "Plain", "Deep", "Missing"};
        // The message templates join the list as well, so that ShowUI can open them by name like
        // plain screens.
        for (const auto& n : toop::MessageTemplateNames()) ui->m_UIPrefabs.push_back(n);
        world.EndBuild();
        Frame();
    }

    // The lambda captures name and canvas by value because the template runs long after this call
    // has returned.
    void RegisterScreen(const std::string& name, bool canvas) {
        world.RegisterTemplate(name, [name, canvas](World& w) {
            GameObject* root = canvas ? engine::CreateCanvasRoot(w, name) : w.CreateGameObject(name);
            GameObject* button = engine::CreateUIObject(w, "BtnOk", &root->transform());
            engine::AddButton(button, nullptr);
            return root;
        });
    }

    void Frame(float dt = 1.0f / 60) { world.Frame(dt); }
    // Runs whole steps of 0.05 s, and a part step counts as a full one: 0.12 takes three frames.
    // The small margin stops rounding in the running sum from adding a frame, so 4 seconds is 80
    // frames.
    void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.05f) Frame(0.05f);
    }

    // Gives -1 for a null screen or one without a canvas, a value that cannot be mistaken for an
    // order, since those start at 1 and 100.
    static int OrderOf(GameObject* screen) {
        auto* c = screen ? screen->GetComponentInChildren<engine::Canvas>() : nullptr;
        return c ? c->sortingOrder : -1;
    }
    // Compares whole lines, so a test must give the full text and not just a part of it.
    bool Logged(const std::string& line) const {
        const auto& all = world.log.All();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    // Goes by identity: another open copy with the same name does not count.
    bool Open(GameObject* obj) const {
        for (auto& r : ui->m_UIStack)
            if (r.get() == obj) return true;
        return false;
    }
    // The active panels of a box, by index.
    template <class Box>
    std::vector<int> ActivePanels(Box* box) {
        std::vector<int> out;
        for (size_t i = 0; i < box->m_ButtonPanels.size(); ++i)
            if (box->m_ButtonPanels[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
};

}  // namespace uitest
