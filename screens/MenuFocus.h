#pragma once
// Menus without a mouse: a focus on one button of the newest screen (message
// boxes first), moved by the arrows, the d-pad and the left stick (with a
// repeat delay while held), pressed by Return or pad A; Escape or pad B
// presses the screen's back or close button (FocusRules.h). A ring drawn over
// the focused button shows it from the first key or pad press until the
// mouse or a finger is used again. It lives beside the scene's UISystem.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIChangeWatch.h"
#include "screens/FocusGeometry.h"

namespace engine {
class Button;
class EventSystem;
class ScrollRect;
}  // namespace engine

namespace UI {

class MenuFocus : public engine::Behaviour {
public:
    static constexpr float kRepeatDelay = 0.4f;      // seconds before a held direction repeats
    static constexpr float kRepeatInterval = 0.15f;  // then one step every so often
    static constexpr float kStickThreshold = 0.5f;   // stick push that counts as a direction

    // The scene's focus (on the screen manager's object), or nullptr.
    static MenuFocus* Find(const engine::World& world);

    void Update() override;

    bool ringShown() const { return ringShown_; }
    engine::Button* focused() const { return focus_.get(); }
    // "Screen/Button" of the focus, "" without one.
    std::string FocusedPath() const;

    // What the keys do, callable directly. Each works on the newest screen
    // that has a button to focus; they show the ring.
    void Move(FocusDirection d);
    bool PressFocused();
    bool Back();
    void ShowRing();
    void HideRing() { ringShown_ = false; }

    // The buttons the focus can go to now (those of the newest screen that
    // has any), and putting the focus on one of them (false for any other).
    std::vector<engine::Button*> FocusableButtons();
    bool FocusOn(engine::Button* button);

    // The focused button's rectangle on the screen (pixels, bottom-left
    // origin) as last worked out; empty without a focus.
    engine::Rect focusRect() const { return focusRect_; }

private:
    struct Candidate {
        engine::Button* button = nullptr;
        engine::Rect rect;                     // whole, even where a scroll view hides it
        engine::ScrollRect* scroll = nullptr;  // the list it sits in, scrolled to show it
        engine::Rect view;                     // that list's viewport on the screen
    };
    struct Screen {
        engine::GameObject* root = nullptr;
        std::vector<Candidate> buttons;
    };

    // The buttons the focus can go to now; it remembers the interface's
    // fingerprint at the time, so that a frame without a key settles again
    // only when something changed since.
    Screen Collect();
    bool ChangedSinceCollect();
    engine::EventSystem* Events();
    // Keeps the focus on a button of `s` (the one remembered for the screen,
    // else its default); returns its index there, -1 when there is none.
    int Settle(const Screen& s);
    void SetFocus(const Screen& s, int index);
    void ScrollIntoView(const Candidate& c);
    bool PointerUsed();
    bool ReadDirection(FocusDirection& d);
    void DrawRing();

    engine::Ref<engine::Button> focus_;
    engine::Ref<engine::GameObject> focusScreen_;
    engine::Rect focusRect_;
    engine::UIChangeWatch watch_;
    engine::Ref<engine::EventSystem> events_;
    uint64_t eventsVersion_ = 0;
    uint64_t collectedPrint_ = 0;
    bool collected_ = false;  // collectedPrint_ holds the last Collect's
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::Button>>> remembered_;
    bool ringShown_ = false;
    bool mouseSeen_ = false;
    engine::Vector2 lastMouse_;
    int heldDirection_ = -1;  // FocusDirection held down, -1 for none
    float repeatTimer_ = 0;
};

}  // namespace UI
