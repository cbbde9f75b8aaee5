#pragma once
// Checks of a screenshot of the interface against where the interface tree
// laid it out: each shown label of a screen has ink where it stands, each
// shown button stands out of what is around it. Engine headers only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pixels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITree.h"

namespace shots {

// Where one drawn element ended up on the image: its whole rectangle, and
// the part of it left by the clipping of a scroll view.
inline Box WholeBoxOf(const engine::UIElement& e, const engine::Image& img) {
    return FromScreen(engine::PointBounds(engine::RectCorners(e.toScreen, e.rect)), img);
}
inline Box BoxOf(const engine::UIElement& e, const engine::Image& img) {
    engine::Rect r = engine::PointBounds(engine::RectCorners(e.toScreen, e.rect));
    if (e.clipped) {
        const float x0 = std::max(r.x, e.clip.x), y0 = std::max(r.y, e.clip.y);
        const float x1 = std::min(r.x + r.width, e.clip.x + e.clip.width);
        const float y1 = std::min(r.y + r.height, e.clip.y + e.clip.height);
        r = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
    }
    return FromScreen(r, img);
}

inline float DrawnAlpha(const engine::UIElement& e) { return e.graphic->color.a * e.group.alpha * e.tint.a; }

inline bool Holds(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

inline bool Under(const engine::GameObject& obj, const engine::GameObject* root) {
    for (const engine::Transform* t = &obj.transform(); t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

// Whether something drawn after `e` hides it: a mostly opaque image that
// takes presses (a panel laid over part of a screen, not a shadow or a
// decoration) whose box holds its box. The panel of `e`'s own window, which
// its contents lie on, hides nothing of them.
inline bool Hidden(const engine::UIFrame& frame, const engine::UIElement& e, const engine::Image& img) {
    const Box box = BoxOf(e, img);
    bool after = false;
    for (const engine::UICanvasBatch& canvas : frame.canvases)
        for (const engine::UIElement& other : canvas.elements) {
            if (&other == &e) {
                after = true;
                continue;
            }
            if (!after || !dynamic_cast<const engine::UIImage*>(other.graphic)) continue;
            const engine::Transform* holder = other.graphic->gameObject().transform().parent();
            if (holder && Under(e.graphic->gameObject(), &holder->gameObject())) continue;
            if (other.graphic->raycastTarget && DrawnAlpha(other) >= 0.5f && Holds(BoxOf(other, img), box))
                return true;
        }
    return false;
}

// Shown well enough to look at: not mostly clipped away by a scroll view,
// not faint, not under another panel.
inline bool InView(const engine::UIFrame& frame, const engine::UIElement& e, const engine::Image& img) {
    const Box box = BoxOf(e, img);
    if (box.area() < 64 || 2 * box.area() < WholeBoxOf(e, img).area()) return false;
    return DrawnAlpha(e) >= 0.5f && !Hidden(frame, e, img);
}

struct Placed {
    const engine::UIElement* element;
    Box box;
    std::string name;
};

// The elements of the frame that belong to `root`'s branch, where they were drawn.
inline std::vector<Placed> PlacedUnder(const engine::UIFrame& frame, const engine::GameObject& root,
                                       const engine::Image& img) {
    std::vector<Placed> out;
    for (const engine::UICanvasBatch& canvas : frame.canvases)
        for (const engine::UIElement& e : canvas.elements) {
            const engine::GameObject& obj = e.graphic->gameObject();
            if (Under(obj, &root)) out.push_back({&e, BoxOf(e, img), obj.name});
        }
    return out;
}

inline bool ShowsGlyphs(const engine::Text& t) {
    for (char32_t c : t.Glyphs())
        if (c != U' ' && c != U'\n' && c != U'\t') return true;
    return false;
}

// The frame as the interface tree lays out `world` on an image of this size.
inline engine::UIFrame FrameFor(engine::World& world, const engine::Image& img) {
    return engine::BuildUIFrame(world, {static_cast<float>(img.width), static_cast<float>(img.height)});
}

// Every label of `root` that shows glyphs and is in view has ink in its box.
// Returns how many were looked at.
inline int ExpectLabelsInked(const engine::Image& img, engine::World& world, const engine::GameObject& root) {
    const engine::UIFrame frame = FrameFor(world, img);
    int looked = 0;
    for (const Placed& p : PlacedUnder(frame, root, img)) {
        auto* text = dynamic_cast<const engine::Text*>(p.element->graphic);
        if (!text || !ShowsGlyphs(*text) || !InView(frame, *p.element, img)) continue;
        ++looked;
        const int ink = Ink(img, p.box);
        EXPECT_GE(ink, 8) << "the label " << p.name << " \"" << text->text << "\" shows no ink in its box at "
                          << p.box.x << "," << p.box.y << " " << p.box.width << "x" << p.box.height;
    }
    return looked;
}

// Every button of `root` in view stands out of what lies around it: its
// drawn graphic differs from the ground, or carries a picture or a label.
// Returns how many were looked at.
inline int ExpectButtonsDrawn(const engine::Image& img, engine::World& world, engine::GameObject& root) {
    const engine::UIFrame frame = FrameFor(world, img);
    std::vector<engine::Button*> buttons;
    root.GetComponentsInChildren(buttons);
    int looked = 0;
    for (engine::Button* b : buttons) {
        if (!b->isActiveAndEnabled()) continue;
        const engine::Graphic* graphic = b->target();
        const engine::UIElement* drawn = nullptr;
        for (const engine::UICanvasBatch& canvas : frame.canvases)
            for (const engine::UIElement& e : canvas.elements)
                if (e.graphic == graphic) drawn = &e;
        if (!drawn || !InView(frame, *drawn, img)) continue;
        const Box box = BoxOf(*drawn, img);
        if (box.area() > Whole(img).area() / 2) continue;  // a backdrop, not a button
        ++looked;
        const float apart = Difference(Mean(img, Inset(box, 3)), Around(img, box));
        const int ink = Ink(img, Inset(box, 2));
        EXPECT_TRUE(apart > 0.05f || ink > box.area() / 50)
            << "the button " << b->gameObject().name << " at " << box.x << "," << box.y << " " << box.width
            << "x" << box.height << " looks like its ground (" << apart << " apart, " << ink
            << " ink pixels)";
    }
    return looked;
}

}  // namespace shots
