/*
 * Provides the shared palette and the widget builders that screens and message boxes are made
 * from. Sliced turns an object into a stretchable rounded picture, and Window and TextButton are
 * built on it. Text arrives in logical order and is converted to display form here, so callers
 * must not convert it first.
 */
#include "scenes/ScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Bidi.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace toop::kit {

// The message box buttons in MessageTemplates.cpp spell out the same button colours as numbers, so
// a change here does not reach them.
const Color kPanel{0.12f, 0.16f, 0.28f, 1.0f};
const Color kText{0.95f, 0.96f, 1.0f};
const Color kGold{1.0f, 0.84f, 0.3f};
const Color kGreen{0.2f, 0.7f, 0.4f};
const Color kRed{0.86f, 0.3f, 0.3f};
const Color kBlue{0.25f, 0.55f, 0.95f};
const Color kGrey{0.4f, 0.46f, 0.6f};
const Color kOrange{0.98f, 0.58f, 0.16f};

engine::UIImage* Sliced(GameObject* obj, const char* sprite, Color c) {
    std::string s = sprite;
    // The border must match the texture, since it marks the corners that keep their shape while
    // the middle stretches. A name other than the shadow or button gets the panel border.
    float border = s == "ui.shadow"   ? engine::kShadowSliceBorder
                   : s == "ui.button" ? engine::kButtonSliceBorder
                                      : engine::kPanelSliceBorder;
    engine::UIImage* img = engine::AddImage(obj, sprite, c);
    img->type = engine::ImageType::Sliced;
    img->border = {border, border, border, border};
    return img;
}

GameObject* Window(engine::World& w, engine::Transform* parent, Vector2 size, Vector2 pos, const Color* rim) {
    GameObject* win = engine::CreateUIObject(w, "Window", parent, {0.5f, 0.5f}, size, pos);
    // The layers are siblings created from back to front: shadow, optional rim, panel. Negative
    // insets push a layer beyond the window, so for 860 by 540 the shadow measures 952 by 632 and
    // the rim 868 by 548. Content that callers add to the returned object comes later and draws
    // above the panel.
    GameObject* shadow = engine::CreateStretched(w, "Shadow", &win->transform(), -46, -56, -46, -36);
    Sliced(shadow, "ui.shadow", Color::white())->raycastTarget = false;
    // The colour is read during this call, so the pointer need not stay valid afterwards; null
    // means no rim.
    if (rim) {
        GameObject* border = engine::CreateStretched(w, "Rim", &win->transform(), -4, -4, -4, -4);
        Sliced(border, "ui.panel", *rim);
    }
    GameObject* panel = engine::CreateStretched(w, "Panel", &win->transform());
    Sliced(panel, "ui.panel", kPanel);
    return win;
}

engine::Text* Label(engine::World& w, engine::Transform* parent, const std::string& name,
                    const std::string& logical, float size, Vector2 anchor, Vector2 box, Vector2 pos,
                    Color c) {
    // The box is fixed and best fit is not set here, so a caller with text of varying length has
    // to set it on the returned label.
    GameObject* obj = engine::CreateUIObject(w, name, parent, anchor, box, pos);
    engine::Text* t = engine::AddText(obj, engine::ToDisplayForm(logical), size, c);
    t->raycastTarget = false;
    return t;
}

GameObject* TextButton(engine::World& w, engine::Transform* parent, const std::string& name,
                       const std::string& logical, Color colour, Vector2 anchor, Vector2 size, Vector2 pos,
                       std::function<void()> onPress) {
    GameObject* b = engine::CreateUIObject(w, name, parent, anchor, size, pos);
    Sliced(b, "ui.button", colour);
    engine::AddButton(b, std::move(onPress));
    GameObject* label = engine::CreateStretched(w, "Label", &b->transform(), 10, 6, 10, 6);
    engine::Text* t = engine::AddText(label, engine::ToDisplayForm(logical), 32, kText);
    // A caption too long for the button shrinks, and a short one stays at 32. The label ignores
    // the pointer so that presses reach the button picture beneath it.
    t->bestFit = true;
    t->maxSize = 32;
    t->raycastTarget = false;
    return b;
}

engine::UIImage* Picture(engine::World& w, engine::Transform* parent, const std::string& name,
                         const std::string& sprite, Vector2 anchor, Vector2 size, Vector2 pos) {
    GameObject* obj = engine::CreateUIObject(w, name, parent, anchor, size, pos);
    engine::UIImage* img = engine::AddImage(obj, sprite);
    // The size is a frame to fit into: a picture of another shape keeps its proportions instead of
    // being stretched.
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

}  // namespace toop::kit
