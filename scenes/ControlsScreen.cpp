// "ControlsUI": two columns of bindings (the moves on the right, the actions
// on the left, as Persian reads), each a caption, the key as the keyboard
// shows it and a rebind button; the pad's dead zone under them.
#include "scenes/ControlsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/ControlsUI.h"
#include "scenes/GameAssets.h"
#include "scenes/ScreenKit.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::World;

namespace toop {

namespace {

// Captions in the order of ControlActions.
const char* const kCaptions[ScriptableObjects::kControlActionCount] = {
    "بالا", "پایین", "چپ", "راست", "پاس", "شوت", "دویدن سریع", "سانتر"};

GameObject* BuildControls(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "ControlsUI");
    GameObject* dim = engine::CreateStretched(w, "Backdrop", &root->transform());
    engine::AddImage(dim, "", Color{0.02f, 0.03f, 0.08f, 0.7f});
    auto* screen = root->AddComponent<ControlsUI>();
    screen->m_Controls = &a.controls;
    engine::Ref<ControlsUI> ref(screen);
    GameObject* win = kit::Window(w, &root->transform(), {1000, 680}, {}, &kit::kGold);
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "کنترل‌ها", 56, {0.5f, 1}, {600, 80}, {0, -60}, kit::kGold);
    for (int i = 0; i < ScriptableObjects::kControlActionCount; ++i) {
        const float cx = i < 4 ? 250.0f : -250.0f;
        const float y = -150.0f - 80.0f * static_cast<float>(i % 4);
        kit::Label(w, t, std::string("Caption_") + std::to_string(i), kCaptions[i], 36, {0.5f, 1}, {200, 64},
                   {cx + 130, y});
        screen->m_KeyTexts[i] =
            kit::Label(w, t, "Key_" + std::to_string(i), "", 36, {0.5f, 1}, {150, 64}, {cx - 20, y}, kit::kGold);
        kit::TextButton(w, t, "BtnRebind_" + std::to_string(i), "تغییر", kit::kBlue, {0.5f, 1}, {120, 62},
                        {cx - 160, y}, [ref, i] {
                            if (ref) ref->BtnRebind(i);
                        });
    }
    const float dz = -490;
    kit::Label(w, t, "DeadZoneCaption", "ناحیه بی‌اثر دسته بازی", 34, {0.5f, 1}, {380, 64}, {200, dz});
    kit::TextButton(w, t, "BtnDeadZonePrev", "<", kit::kGrey, {0.5f, 1}, {80, 62}, {-260, dz}, [ref] {
        if (ref) ref->BtnDeadZonePrev();
    });
    screen->m_DeadZoneText = kit::Label(w, t, "DeadZoneValue", "", 38, {0.5f, 1}, {110, 64}, {-165, dz}, kit::kGold);
    kit::TextButton(w, t, "BtnDeadZoneNext", ">", kit::kGrey, {0.5f, 1}, {80, 62}, {-70, dz}, [ref] {
        if (ref) ref->BtnDeadZoneNext();
    });
    engine::Text* prompt =
        kit::Label(w, t, "Prompt", "کلید تازه را فشار دهید (Escape: انصراف)", 32, {0.5f, 0}, {800, 56}, {0, 140},
                   kit::kOrange);
    screen->m_Prompt = &prompt->gameObject();
    kit::TextButton(w, t, "BtnBack", "بازگشت", kit::kGreen, {0.5f, 0}, {280, 80}, {0, 60}, [ref] {
        if (ref) ref->BtnBack();
    });
    return root;
}

}  // namespace

void RegisterControlsScreen(World& world, GameAssets& assets) {
    GameAssets* a = &assets;
    world.RegisterTemplate("ControlsUI", [a](World& w) { return BuildControls(w, *a); });
}

}  // namespace toop
