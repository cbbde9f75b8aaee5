#pragma once
// How a screen comes on when the screen manager opens it. The manager plays
// its default entrance on every screen it opens; a template picks another
// (or none) by carrying a ScreenEntrance on its root.
//   SlideInLeft / SlideInRight  the screen's window slides in (UIAnimation)
//   Grow                        the window pops up from nothing (UIAnimation)
//   Fade                        the whole screen fades in (AlphaAnim)
//   None                        it is simply there
// Slides and grows move the root's child named m_Target ("Window", the name
// the screen kit gives a screen's panel); a screen without one fades instead.
// A root (or window) that already carries an AlphaAnim or UIAnimation of its
// own is left to it.
#include <string>

#include "engine/core/Behaviour.h"

class UIData;

enum class ScreenEntrances { None, SlideInLeft, SlideInRight, Grow, Fade };

class ScreenEntrance : public engine::Behaviour {
public:
    ScreenEntrances m_Type = ScreenEntrances::Fade;
    std::string m_Target = "Window";
    // Also flashes the screen (ScreenLightEffect) as it comes on.
    bool m_FlashScreen = false;

    // Plays `type` on a freshly opened screen: the starting pose is set at
    // once, so the screen never shows a frame in its final place first.
    static void Play(engine::GameObject& screen, ScreenEntrances type, const UIData* data,
                     const std::string& target = "Window");
    // What the screen manager calls on every screen it opens: the template's
    // own choice when its root carries one, else `fallback`.
    static void Enter(engine::GameObject& screen, ScreenEntrances fallback, const UIData* data);
};
