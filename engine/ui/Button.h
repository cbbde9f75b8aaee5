#pragma once
// A pressable interface element. Pressing calls every listener in the order
// they were added; a button that is not interactable ignores presses. The
// event system presses it when a pointer that went down on it comes up on it,
// and tints its target graphic while it is held (or is not interactable).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;

class Button : public Component {
public:
    bool interactable = true;
    // The graphic tinted by the button's state; when empty, the graphic on the button's object.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.95f, 0.95f, 0.95f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Returns whether the press was taken.
    bool Press() {
        if (!interactable || !isActiveAndEnabled()) return false;
        auto copy = listeners_;
        for (auto& fn : copy) fn();
        return true;
    }

    Graphic* target() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    // The tint for the current state; `groupInteractable` is what the canvas groups above allow.
    Color StateTint(bool groupInteractable) const;

private:
    friend class EventSystem;
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
