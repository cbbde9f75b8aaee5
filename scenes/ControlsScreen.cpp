// "ControlsUI": two columns of bindings (the moves on the right, the actions
// on the left, as Persian reads, and the two power keys in a row under them),
// each a caption, the key as the keyboard shows it and a rebind button; then
// the second set (side 2 of a two-player match) in the same two columns; the
// pad's dead zone under them.
#include "scenes/ControlsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPainter.h"
#include "frontend/ControlsUI.h"
#include "scenes/GameAssets.h"
#include "scenes/ScreenKit.h"
#include "screens/UISystem.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace toop {

namespace {

// Captions in the order of ControlActions.
const char* const kCaptions[ScriptableObjects::kControlActionCount] = {
    "بالا",   "پایین", "چپ",    "راست", "پاس",  "شوت", "دویدن سریع", "سانتر",      "قدرت ۱",
    "قدرت ۲", "بالا",  "پایین", "چپ",   "راست", "پاس", "شوت",        "دویدن سریع", "سانتر"};

// ControlsButton registers the picture and draws it under this one name, so the two uses cannot
// drift apart.
constexpr const char* kIcon = "controls.icon.gamepad";

// A gamepad seen from above: the body with its two grips, a d-pad on the left
// and four buttons on the right.
std::shared_ptr<engine::Texture> PaintGamepad() {
    const Color body{0.92f, 0.94f, 1.0f}, mark{0.1f, 0.14f, 0.26f};
    engine::UIPainter p(128, 128);
    p.FillCircle({34, 50}, 24, body);
    p.FillCircle({94, 50}, 24, body);
    p.FillRoundedRect({14, 48, 100, 42}, 20, body);
    // A 24 by 8 bar and an 8 by 24 bar share the centre (38, 66), which makes the cross.
    p.FillRoundedRect({26, 62, 24, 8}, 2, mark);
    p.FillRoundedRect({34, 54, 8, 24}, 2, mark);
    const Color buttons[4] = {
        {0.2f, 0.75f, 0.35f}, {0.9f, 0.25f, 0.25f}, {0.25f, 0.45f, 0.9f}, {0.95f, 0.75f, 0.15f}};
    // Each button lies 10 from the centre (94, 66), level with the d-pad's centre.
    const Vector2 at[4] = {{94, 56}, {104, 66}, {84, 66}, {94, 76}};
    for (int i = 0; i < 4; ++i) p.FillCircle(at[i], 5.5f, buttons[i]);
    auto t = p.ToTexture();
    // Trilinear filtering keeps the picture smooth when it is drawn well below its 128 pixels.
    t->filter = engine::FilterMode::Trilinear;
    return t;
}

GameObject* BuildControls(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "ControlsUI");
    GameObject* dim = engine::CreateStretched(w, "Backdrop", &root->transform());
    engine::AddImage(dim, "", Color{0.02f, 0.03f, 0.08f, 0.7f});
    auto* screen = root->AddComponent<ControlsUI>();
    screen->m_Controls = &a.controls;
    engine::Ref<ControlsUI> ref(screen);
    GameObject* win = kit::Window(w, &root->transform(), {1000, 880}, {}, &kit::kGold);
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "کنترل‌ها", 52, {0.5f, 1}, {600, 70}, {0, -50}, kit::kGold);
    constexpr int kPower1 = static_cast<int>(ScriptableObjects::ControlActions::Power1);
    constexpr int kSecond = ScriptableObjects::ControlBindings::kSecondSetFirst;
    kit::Label(w, t, "SecondSetCaption", "بازیکن ۲ (دو نفره)", 34, {0.5f, 1}, {600, 56}, {0, -425},
               kit::kGold);
    for (int i = 0; i < ScriptableObjects::kControlActionCount; ++i) {
        const int inSet = i >= kSecond ? i - kSecond : i;
        const float cx = inSet < 4 || i == kPower1 ? 250.0f : -250.0f;
        const int row = i >= kSecond ? 6 + inSet % 4 : (i < kPower1 ? i % 4 : 4);
        const float y = -120.0f - 60.0f * static_cast<float>(row);
        kit::Label(w, t, std::string("Caption_") + std::to_string(i), kCaptions[i], 32, {0.5f, 1}, {200, 56},
                   {cx + 130, y});
        screen->m_KeyTexts[i] = kit::Label(w, t, "Key_" + std::to_string(i), "", 32, {0.5f, 1}, {150, 56},
                                           {cx - 20, y}, kit::kGold);
        // One line that shrinks to fit: "جهت پایین" and long key names too.
        screen->m_KeyTexts[i]->wrap = false;
        screen->m_KeyTexts[i]->bestFit = true;
        screen->m_KeyTexts[i]->minSize = 16;
        screen->m_KeyTexts[i]->maxSize = 32;
        kit::TextButton(w, t, "BtnRebind_" + std::to_string(i), "تغییر", kit::kBlue, {0.5f, 1}, {120, 54},
                        {cx - 160, y}, [ref, i] {
                            if (ref) ref->BtnRebind(i);
                        });
    }
    const float dz = -715;
    kit::Label(w, t, "DeadZoneCaption", "ناحیه بی‌اثر دسته بازی", 32, {0.5f, 1},
               {380, 56}, {200, dz});
    // Larger values to the left, as the row reads; each arrow points where the value goes.
    kit::TextButton(w, t, "BtnDeadZonePrev", ">", kit::kGrey, {0.5f, 1}, {80, 54}, {-70, dz}, [ref] {
        if (ref) ref->BtnDeadZonePrev();
    });
    screen->m_DeadZoneText =
        kit::Label(w, t, "DeadZoneValue", "", 34, {0.5f, 1}, {110, 56}, {-165, dz}, kit::kGold);
    kit::TextButton(w, t, "BtnDeadZoneNext", "<", kit::kGrey, {0.5f, 1}, {80, 54}, {-260, dz}, [ref] {
        if (ref) ref->BtnDeadZoneNext();
    });
    engine::Text* prompt = kit::Label(w, t, "Prompt", "کلید تازه را فشار دهید (Escape: انصراف)", 32,
                                      {0.5f, 0}, {800, 50}, {0, 105}, kit::kOrange);
    screen->m_Prompt = &prompt->gameObject();
    kit::TextButton(w, t, "BtnBack", "بازگشت", kit::kGreen, {0.5f, 0}, {280, 64}, {0, 45}, [ref] {
        if (ref) ref->BtnBack();
    });
    return root;
}

}  // namespace

GameObject* ControlsButton(World& w, Transform* parent, Color colour, Vector2 anchor, float size,
                           Vector2 pos) {
    // The painter is registered on first use only; later buttons find the name taken and share the
    // picture.
    if (!engine::TextureLibrary::Has(kIcon)) engine::TextureLibrary::Register(kIcon, PaintGamepad);
    GameObject* b = engine::CreateUIObject(w, "BtnControls", parent, anchor, {size, size}, pos);
    kit::Sliced(b, "ui.button", colour);
    // The screen is asked for by name at the press, so RegisterControlsScreen must have run for
    // the world by then.
    engine::AddButton(b, [] { UISystem::ShowUI("ControlsUI"); });
    kit::Picture(w, &b->transform(), "Icon", kIcon, {0.5f, 0.5f}, {size * 0.8f, size * 0.8f});
    return b;
}

void RegisterControlsScreen(World& world, GameAssets& assets) {
    // The template keeps this pointer and builds from it later, so the assets must live as long as
    // the template can be used.
    GameAssets* a = &assets;
    world.RegisterTemplate("ControlsUI", [a](World& w) { return BuildControls(w, *a); });
}

}  // namespace toop
