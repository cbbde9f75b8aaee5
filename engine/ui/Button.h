#pragma once
// A pressable interface element. Pressing calls every listener in the order
// they were added; a button that is not interactable ignores presses.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Returns whether the press was taken.
    bool Press() {
        if (!interactable || !isActiveAndEnabled()) return false;
        auto copy = listeners_;
        for (auto& fn : copy) fn();
        return true;
    }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
