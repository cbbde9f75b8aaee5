/*
 * Builds interface objects by creating a game object, making sure it has a RectTransform through
 * RectOf, and then setting its placement or adding components. The Add helpers work on an object
 * that already exists and return the new component, so callers can go on to set what the arguments
 * don't cover.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine {

// Reuses a RectTransform that is already there, so repeated calls don't add a second one.
RectTransform& RectOf(GameObject* obj) {
    if (auto* rt = obj->GetComponent<RectTransform>()) return *rt;
    return *obj->AddComponent<RectTransform>();
}

GameObject* CreateUIObject(World& w, const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                           Vector2 position) {
    GameObject* obj = w.CreateGameObject(name, parent);
    RectOf(obj).SetAnchorPoint(anchor, size, position);
    return obj;
}

GameObject* CreateStretched(World& w, const std::string& name, Transform* parent, float left, float bottom,
                            float right, float top) {
    GameObject* obj = w.CreateGameObject(name, parent);
    RectOf(obj).Stretch(left, bottom, right, top);
    return obj;
}

GameObject* CreateCanvasRoot(World& w, const std::string& name, int sortingOrder) {
    GameObject* obj = w.CreateGameObject(name);
    RectOf(obj);
    obj->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return obj;
}

UIImage* AddImage(GameObject* obj, const std::string& sprite, Color color) {
    auto* img = obj->AddComponent<UIImage>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

Text* AddText(GameObject* obj, const std::string& text, float size, Color color, TextAnchor alignment) {
    auto* t = obj->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = alignment;
    t->raycastTarget = false;
    return t;
}

Button* AddButton(GameObject* obj, std::function<void()> onPress) {
    // Any Graphic counts, a Text included, so an object that has only a label gets no image.
    if (!obj->GetComponent<Graphic>()) AddImage(obj);
    auto* b = obj->AddComponent<Button>();
    // An empty std::function throws when called, so it is not registered.
    if (onPress) b->AddListener(std::move(onPress));
    return b;
}

}  // namespace engine
