/*
 * Picks the graphic a button tints and the tint itself: not being interactable outranks a press,
 * and a press outranks a hover.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Button::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().GetComponent<Graphic>();
}

Color Button::StateTint(bool groupInteractable) const {
    if (!interactable || !groupInteractable) return disabledColor;
    if (pressed_) return pressedColor;
    if (hovered_) return highlightedColor;
    return normalColor;
}

}  // namespace engine
