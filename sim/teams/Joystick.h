#pragma once
// The on-screen controls of touch play: a floating stick on the left of the
// screen and four round buttons. The match shows or hides them; they are
// drawn and read only on the touch platform (on the desktop posing as one,
// the mouse is the finger).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "teams/TouchLayout.h"

namespace engine {
class RectTransform;
class Text;
class UIImage;
class World;
}

// Pointer positions in screen pixels, bottom-left origin: every touch on the
// touch platform (the held mouse when there is none), else the mouse.
std::vector<engine::Vector3> JoystickPointers(const engine::World& world, bool touchPlatform,
                                              bool mouseOnlyWhenHeld);

class Joystick_Stick : public engine::Behaviour {
public:
    engine::UIImage* Back = nullptr;
    engine::UIImage* Stick = nullptr;
    engine::Vector3 StickDirection;
    engine::Vector3 m_OriginPosition;
    bool m_PrevTouch = false;
    engine::RectTransform* m_MainRect = nullptr;
    bool m_TouchPlatform = false;
    // Where the base and knob rest with no finger on the stick's part (canvas
    // units from the bottom-left corner); the controls' layout sets it.
    engine::Vector2 m_RestPosition{300, 230};
    void Update() override;

private:
    void Place(engine::UIImage* image, engine::Vector2 canvasPoint);
};

class JoystickButton : public engine::Behaviour {
public:
    bool Hold = false;
    bool PreHold = false;
    bool Pressed = false;
    engine::Vector3 HitPosition;
    bool m_TouchPlatform = false;
    void Update() override;
};

class Joystick : public engine::Behaviour {
public:
    static engine::Ref<Joystick> GeneralJoystick;
    // The stick's own parts: children of its object, gone with it.
    Joystick_Stick* LeftStick = nullptr;
    JoystickButton* ButtonA = nullptr;
    JoystickButton* ButtonB = nullptr;
    JoystickButton* ButtonC = nullptr;
    JoystickButton* ButtonD = nullptr;
    std::array<engine::Text*, 4> JoyButtonTexts{};
    std::array<std::string, 4> m_ButtonAttackStrings, m_ButtonDefenceStrings;  // display form
    engine::GameObject* m_Controls = nullptr;                                  // the drawn stick and buttons
    bool m_TouchPlatform = false;

    // Sizes on the glass and the display's density (0: it does not say); the
    // controls are laid out again whenever the screen's size changes.
    TouchSizes m_Sizes;
    float m_DisplayDpi = 0;
    TouchLayout m_Layout;

    void Awake() override { GeneralJoystick = this; }
    void Update() override;
    // The match's shown/hidden flag; the controls appear only on the touch platform.
    bool IsShown() const { return m_Shown; }
    void SetShown(bool on);
    JoystickButton* Button(int i) const;
    int m_ShowWrites = 0;  // how often the flag was written

private:
    void LayOut(engine::Vector2 screen);
    bool m_Shown = false;
    engine::Vector2 m_LaidOutFor;
    std::string m_Said;  // the sizes last said in the log
};
