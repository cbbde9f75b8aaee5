#pragma once
// Short-hands for building interface trees in code (screen templates).
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class RectTransform;
class Transform;
class UIImage;
class World;

// An object with a RectTransform, anchored at `anchor` of its parent with a
// fixed size, its pivot at `position` from that anchor.
GameObject* CreateUIObject(World& w, const std::string& name, Transform* parent,
                           Vector2 anchor = {0.5f, 0.5f}, Vector2 size = {100, 100}, Vector2 position = {});
// An object that fills its parent, inset by margins (left, bottom, right, top).
GameObject* CreateStretched(World& w, const std::string& name, Transform* parent, float left = 0,
                            float bottom = 0, float right = 0, float top = 0);
// A screen root: a canvas with its RectTransform.
GameObject* CreateCanvasRoot(World& w, const std::string& name, int sortingOrder = 0);

UIImage* AddImage(GameObject* obj, const std::string& sprite = {}, Color color = Color::white());
Text* AddText(GameObject* obj, const std::string& text, float size, Color color = Color::white(),
              TextAnchor alignment = TextAnchor::MiddleCenter);
// A button on the object's image (added when missing) calling `onPress`.
Button* AddButton(GameObject* obj, std::function<void()> onPress);

RectTransform& RectOf(GameObject* obj);

}  // namespace engine
