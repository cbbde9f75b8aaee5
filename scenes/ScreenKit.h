#pragma once
// The house style of the game's screens: dark rounded windows with a soft
// shadow, coloured rounded buttons, light Persian labels.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Transform;
class UIImage;
class World;
}  // namespace engine

namespace toop::kit {

extern const engine::Color kPanel, kText, kGold, kGreen, kRed, kBlue, kGrey, kOrange;

// A sliced rounded picture ("ui.panel", "ui.button", "ui.shadow") on an object.
engine::UIImage* Sliced(engine::GameObject* obj, const char* sprite, engine::Color c);
// The dark window with its shadow, centred at pos.
engine::GameObject* Window(engine::World& w, engine::Transform* parent, engine::Vector2 size,
                           engine::Vector2 pos = {}, const engine::Color* rim = nullptr);
// A label in display form (the text is given in logical order).
engine::Text* Label(engine::World& w, engine::Transform* parent, const std::string& name,
                    const std::string& logical, float size, engine::Vector2 anchor, engine::Vector2 box,
                    engine::Vector2 pos = {}, engine::Color c = kText);
// A rounded button with a Persian caption.
engine::GameObject* TextButton(engine::World& w, engine::Transform* parent, const std::string& name,
                               const std::string& logical, engine::Color colour, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 pos, std::function<void()> onPress);
// A picture with its aspect kept, not catching the pointer.
engine::UIImage* Picture(engine::World& w, engine::Transform* parent, const std::string& name,
                         const std::string& sprite, engine::Vector2 anchor, engine::Vector2 size,
                         engine::Vector2 pos = {});

}  // namespace toop::kit
