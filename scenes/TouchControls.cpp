/*
 * Builds the on-screen controls as one canvas whose Joystick component holds references to
 * everything below it. The stick and the four buttons hang under a single "Controls" object, so
 * one switch shows or hides them together. Captions for both attack and defence are prepared here
 * and stored in the Joystick, while the buttons start with the attack set. The touch flag is
 * passed to the Joystick, the stick and each button alike.
 */
#include "scenes/TouchControls.h"

#include "engine/core/GameObject.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "scenes/ScreenKit.h"
#include "teams/Joystick.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace toop {

namespace {

// Captions while the user's side attacks and while it defends (buttons A to D).
const char* const kAttack[4] = {"پاس", "شوت", "سرعت", "سانتر"};
// The index ties the tables together: entry 1 is ButtonB's caption in attack, its caption in
// defence and its colour. Entry 2 reads the same in both sets, so ButtonC keeps its text when the
// sides change.
const char* const kDefence[4] = {"تعویض", "تکل", "سرعت", "فشار"};
const Color kButtonColours[4] = {{0.2f, 0.7f, 0.4f, 0.85f},
                                 {0.86f, 0.3f, 0.3f, 0.85f},
                                 {0.25f, 0.55f, 0.95f, 0.85f},
                                 {0.98f, 0.58f, 0.16f, 0.85f}};
// Returns the button and hands its label back through caption, so the caller can store both under
// the same index.
JoystickButton* RoundButton(engine::World& w, engine::Transform* parent, int i, bool touch,
                            engine::Text*& caption) {
    static const char* const names[4] = {"ButtonA", "ButtonB", "ButtonC", "ButtonD"};
    // Sizes and places in millimetres: the Joystick lays them out for the screen.
    GameObject* obj = engine::CreateUIObject(w, names[i], parent, {1, 0}, {150, 150}, {});
    engine::AddImage(obj, "ui.circle", kButtonColours[i]);
    auto* b = obj->AddComponent<JoystickButton>();
    b->m_TouchPlatform = touch;
    GameObject* label = engine::CreateStretched(w, "Caption", &obj->transform(), 6, 6, 6, 6);
    caption = engine::AddText(label, engine::ToDisplayForm(kAttack[i]), 34, kit::kText);
    // The caption stays on one line and is sized to fit the circle, which leaves a margin of 6 on
    // each side; 34 is only the size it is created with.
    caption->bestFit = true;
    caption->wrap = false;
    // The label covers most of the circle, so it must not catch the pointer in the button's place.
    caption->raycastTarget = false;
    return b;
}

}  // namespace

void AddTouchControls(engine::World& w, GameAssets& a) {
    const bool touch = a.platform.isAndroid();
    GameObject* root = engine::CreateCanvasRoot(w, "Joystick", 50);
    auto* stickRoot = root->AddComponent<Joystick>();
    stickRoot->m_TouchPlatform = touch;
    stickRoot->m_Sizes = a.touchSizes;
    stickRoot->m_DisplayDpi = a.platform.displayDpi;
    for (int i = 0; i < 4; ++i) {
        // Converted with the same call as the first captions, so the stored strings are already in
        // display form and must not be converted again.
        stickRoot->m_ButtonAttackStrings[i] = engine::ToDisplayForm(kAttack[i]);
        stickRoot->m_ButtonDefenceStrings[i] = engine::ToDisplayForm(kDefence[i]);
    }
    GameObject* controls = engine::CreateStretched(w, "Controls", &root->transform());
    stickRoot->m_Controls = controls;
    // The stick: its ring and knob live in bottom-left canvas coordinates.
    GameObject* area = engine::CreateStretched(w, "StickArea", &controls->transform());
    auto* stick = area->AddComponent<Joystick_Stick>();
    stick->m_TouchPlatform = touch;
    stick->m_MainRect = &engine::RectOf(root);
    GameObject* back = engine::CreateUIObject(w, "Back", &area->transform(), {0, 0}, {260, 260}, {});
    stick->Back = engine::AddImage(back, "ui.circle", Color{1, 1, 1, 0.25f});
    stick->Back->raycastTarget = false;
    GameObject* knob = engine::CreateUIObject(w, "Stick", &area->transform(), {0, 0}, {120, 120}, {});
    stick->Stick = engine::AddImage(knob, "ui.circle", Color{1, 1, 1, 0.7f});
    stick->Stick->raycastTarget = false;
    stickRoot->LeftStick = stick;
    // Addresses of the Joystick's four separate button fields, so that the loop can fill them by
    // index: i = 2 sets ButtonC and JoyButtonTexts[2].
    JoystickButton** buttons[4] = {&stickRoot->ButtonA, &stickRoot->ButtonB, &stickRoot->ButtonC,
                                   &stickRoot->ButtonD};
    for (int i = 0; i < 4; ++i)
        *buttons[i] = RoundButton(w, &controls->transform(), i, touch, stickRoot->JoyButtonTexts[i]);
    controls->SetActive(false);  // the match shows them when the user can act
}

}  // namespace toop
