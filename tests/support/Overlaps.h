#pragma once
// Finds what overlaps on a laid-out screen: two shown texts whose glyphs
// cross, or a shown text over a shown button it does not belong to. Texts
// are measured by the glyphs they draw (a label may be wider than its ink),
// so a text that wraps out of its place or runs past it is caught where it
// lands. Needs no picture: the interface tree's layout at a screen size.
#include <string>
#include <vector>

#include "ScreenChecks.h"
#include "engine/ui/UIDrawList.h"
#include "teams/Joystick.h"

namespace shots {

struct Shown {
    std::string path;  // the object's names from the screen down
    engine::Rect box;  // screen pixels
    const engine::GameObject* object = nullptr;
    size_t order = 0;  // in the drawing
};

inline std::string PathUnder(const engine::GameObject& obj, const engine::GameObject& root) {
    std::string path;
    for (const engine::Transform* t = &obj.transform(); t && &t->gameObject() != &root; t = t->parent())
        path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    return path;
}

inline engine::Rect Bounds(const std::vector<engine::Vector2>& points) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vector2& p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return points.empty() ? engine::Rect{} : engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The screen box of the glyphs a text draws (empty when it draws none).
inline engine::Rect InkBox(const engine::UIElement& e, engine::Text& text, float pixelsPerUnit) {
    std::vector<engine::LocalQuad> quads;
    text.Populate(e.rect, pixelsPerUnit, quads);
    std::vector<engine::Vector2> points;
    for (const engine::LocalQuad& q : quads)
        for (const engine::Vector2& c : q.corners) points.push_back(e.toScreen.Apply(c));
    return Bounds(points);
}

inline float Crossing(const engine::Rect& a, const engine::Rect& b, float& w, float& h) {
    w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// A button's own picture; the touch controls' round buttons count too.
inline bool IsButtonFace(const engine::Graphic* g) {
    if (g->gameObject().GetComponent<JoystickButton>()) return true;
    const engine::Button* b = g->gameObject().GetComponent<engine::Button>();
    return b && b->target() == g;
}

// The overlaps on the screens of `roots` (a screen, or the match's HUD with
// the touch controls) as laid out at `screen` pixels, one line each. What a
// panel drawn later covers (a pop-out over the menu, the statistics over the
// end screen) is not shown there, and so overlaps nothing; a button is no
// such panel: a button over a text is what is looked for.
inline std::vector<std::string> Overlaps(engine::World& world, const std::vector<engine::GameObject*>& roots,
                                         engine::Vector2 screen) {
    engine::Image img;  // only its size: boxes of the layout, nothing read from pixels
    img.width = static_cast<int>(screen.x);
    img.height = static_cast<int>(screen.y);
    const engine::UIFrame frame = engine::BuildUIFrame(world, screen);
    const float ppu = screen.y / 900.0f;
    std::vector<Shown> texts, buttons, panels;
    std::vector<std::string> unfit;
    size_t order = 0;
    for (const engine::UICanvasBatch& canvas : frame.canvases)
        for (const engine::UIElement& e : canvas.elements) {
            ++order;
            const engine::GameObject& obj = e.graphic->gameObject();
            const engine::GameObject* rootOf = nullptr;
            for (const engine::GameObject* r : roots)
                if (r && Under(obj, r)) rootOf = r;
            if (!rootOf) continue;
            const engine::GameObject& root = *rootOf;
            const Box box = BoxOf(e, img);
            if (box.area() < 16 || 2 * box.area() < WholeBoxOf(e, img).area() || DrawnAlpha(e) < 0.5f)
                continue;
            const engine::Rect r = engine::PointBounds(engine::RectCorners(e.toScreen, e.rect));
            auto* text = dynamic_cast<engine::Text*>(e.graphic);
            if (text) {
                if (!ShowsGlyphs(*text)) continue;
                const engine::Rect ink = InkBox(e, *text, ppu);
                if (ink.width <= 0) continue;
                texts.push_back({PathUnder(obj, root), ink, &obj, order});
                // A text that wraps onto more lines than its place holds, or
                // runs past its sides, does not fit (a glyph's ascent and
                // descent may stand a little out of a tight place).
                const float slackY = std::max(4 * ppu, 0.35f * r.height), slackX = 4 * ppu;
                if (ink.x < r.x - slackX || ink.x + ink.width > r.x + r.width + slackX ||
                    ink.y < r.y - slackY || ink.y + ink.height > r.y + r.height + slackY)
                    unfit.push_back(PathUnder(obj, root) + " \"" + text->text + "\"");
            } else if (IsButtonFace(e.graphic)) {
                const engine::Component* button = obj.GetComponent<engine::Button>();
                if (!button) button = obj.GetComponent<JoystickButton>();
                if (r.width * r.height < screen.x * screen.y / 2 &&  // a backdrop is no button
                    button->isActiveAndEnabled())
                    buttons.push_back({PathUnder(obj, root), r, &obj, order});
            } else if (dynamic_cast<engine::UIImage*>(e.graphic) && e.graphic->raycastTarget) {
                panels.push_back({PathUnder(obj, root), r, &obj, order});
            }
        }
    // Whether `earlier` lies under a panel that `later` stands on.
    float w = 0, h = 0;
    auto covered = [&](const Shown& a, const Shown& b) {
        const Shown& earlier = a.order < b.order ? a : b;
        const Shown& later = a.order < b.order ? b : a;
        // A panel stands under what its parent holds (a window's backdrop is
        // a sibling of the window's contents).
        for (const Shown& p : panels) {
            const engine::Transform* holder = p.object->transform().parent();
            const engine::GameObject* group = holder ? &holder->gameObject() : p.object;
            if (p.order > earlier.order && p.order < later.order && Under(*later.object, group) &&
                !Under(*earlier.object, group) && Crossing(p.box, earlier.box, w, h) > 0)
                return true;
        }
        return false;
    };
    std::vector<std::string> out;
    for (const std::string& u : unfit) out.push_back("the text " + u + " does not fit its place");
    const float tolerance = 2 * ppu;  // glyphs that touch, antialiasing, rounding
    auto describe = [](const Shown& s) {
        return s.path + " at " + std::to_string(static_cast<int>(s.box.x)) + "," +
               std::to_string(static_cast<int>(s.box.y)) + " " +
               std::to_string(static_cast<int>(s.box.width)) + "x" +
               std::to_string(static_cast<int>(s.box.height));
    };
    auto crosses = [&](const Shown& a, const Shown& b) {
        return Crossing(a.box, b.box, w, h) > 0 && w > tolerance && h > tolerance && !covered(a, b);
    };
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (crosses(texts[i], texts[j]))
                out.push_back("the text " + describe(texts[i]) + " overlaps the text " + describe(texts[j]));
    for (const Shown& t : texts)
        for (const Shown& b : buttons)
            if (!Under(*t.object, b.object) && crosses(t, b))
                out.push_back("the text " + describe(t) + " overlaps the button " + describe(b));
    return out;
}

inline std::vector<std::string> Overlaps(engine::World& world, engine::GameObject& root,
                                         engine::Vector2 screen) {
    return Overlaps(world, std::vector<engine::GameObject*>{&root}, screen);
}

}  // namespace shots
