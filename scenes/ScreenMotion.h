#pragma once
// The motion of the game's screens, for whoever builds a screen template:
// one call per element. Screens themselves need nothing: the screen manager
// gives every screen it opens an entrance (see docs/ui.md).
namespace engine {
class GameObject;
}
class UIData;
class UiAnim_Loop_ScaleA;
class UIAnimationLoop;
class UIAnimLoop_RotateA;
enum class ScreenEntrances;

namespace toop::motion {

// A reward or offer button that pulses (a double beat every two seconds).
// Switch it with SetEnabled as the button's state changes (the free-coin button).
UiAnim_Loop_ScaleA* Pulse(engine::GameObject* button);
// An offer that keeps rocking gently (a double swing, then a rest).
UIAnimLoop_RotateA* Wobble(engine::GameObject* offer);
// A picture that breathes without rest (scale), after its entrance if it has one.
UIAnimationLoop* Breathe(engine::GameObject* element, float amount = 0.05f);
// A glow or flash picture whose alpha throbs.
UIAnimationLoop* Glow(engine::GameObject* image, float amount = 0.35f);
// Rays or a halo behind a prize, turning slowly.
void Spin(engine::GameObject* element, float degreesPerSecond = 30);
// An element inside a screen (a pop-up's card, a prize) that pops up when the screen opens.
void GrowIn(engine::GameObject* element, UIData* data);
// How this template comes on instead of the manager's default; None for no entrance.
void EnterWith(engine::GameObject* screenRoot, ScreenEntrances type, bool flashScreen = false);

}  // namespace toop::motion
