#include "screens/ButtonPath.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UITree.h"
#include "screens/UISystem.h"

namespace UI {

namespace {

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Does the chain from `obj` up to (and including) `top` end with the names of
// `parts`, the last name on `obj` itself and the earlier ones on ancestors in order?
bool PathEndsAt(const engine::GameObject& obj, const engine::GameObject& top,
                const std::vector<std::string>& parts) {
    if (parts.empty() || obj.name != parts.back()) return false;
    int want = static_cast<int>(parts.size()) - 2;
    for (const engine::Transform* t = obj.transform().parent(); t && want >= 0; t = t->parent()) {
        if (t->gameObject().name == parts[want]) --want;
        if (&t->gameObject() == &top) break;
    }
    return want < 0;
}

bool GroupsAllowInteraction(const engine::GameObject& obj) {
    for (const engine::Transform* t = &obj.transform(); t; t = t->parent()) {
        auto* g = t->gameObject().GetComponent<engine::CanvasGroup>();
        if (g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

bool Under(const engine::GameObject& obj, const engine::GameObject& top) {
    for (const engine::Transform* t = &obj.transform(); t; t = t->parent())
        if (&t->gameObject() == &top) return true;
    return false;
}

// The sorting order of the canvas batch an element of the frame belongs to.
int OrderOf(const engine::UIFrame& frame, const engine::UIElement* e) {
    for (const engine::UICanvasBatch& batch : frame.canvases)
        if (!batch.elements.empty() && e >= &batch.elements.front() && e <= &batch.elements.back())
            return batch.sortingOrder;
    return 0;
}

// Would a tap at the button's middle land on another screen drawn above its
// own (a message box, a pop-up that takes presses)? A button off the screen
// or not drawn is not covered: scrolled list entries stay reachable by path.
bool Covered(engine::Button& button, const engine::GameObject& screen) {
    engine::EventSystem* es = engine::EventSystem::Find(button.world());
    if (!es) return false;
    const engine::UIFrame& frame = es->frame();
    for (const engine::UICanvasBatch& batch : frame.canvases)
        for (const engine::UIElement& e : batch.elements) {
            if (&e.graphic->gameObject() != &button.gameObject()) continue;
            const engine::Rect r = engine::PointBounds(engine::RectCorners(e.toScreen, e.rect));
            const engine::Vector2 mid{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            if (mid.x < 0 || mid.y < 0 || mid.x >= frame.screen.x || mid.y >= frame.screen.y) return false;
            const engine::UIElement* hit = frame.Raycast(mid);
            return hit && !Under(hit->graphic->gameObject(), screen) &&
                   OrderOf(frame, hit) > batch.sortingOrder;
        }
    return false;
}

}  // namespace

ButtonHit FindButtonByPath(engine::GameObject& screen, const std::string& path) {
    std::vector<std::string> parts = SplitPath(path);
    std::vector<engine::Button*> buttons;
    screen.GetComponentsInChildren<engine::Button>(buttons);
    for (engine::Button* b : buttons) {
        if (!b->isActiveAndEnabled() || !PathEndsAt(b->gameObject(), screen, parts)) continue;
        return {b, b->interactable && GroupsAllowInteraction(b->gameObject())};
    }
    return {};
}

bool ClickButtonPath(const std::string& path) {
    UISystem* ui = UISystem::m_Main.get();
    if (ui) {
        for (auto it = ui->m_UIStack.rbegin(); it != ui->m_UIStack.rend(); ++it) {
            engine::GameObject* screen = it->get();
            if (!screen || !screen->activeInHierarchy()) continue;
            ButtonHit hit = FindButtonByPath(*screen, path);
            if (!hit.button) continue;
            if (!hit.interactable || Covered(*hit.button, *screen)) {
                ui->world().log.Write("click ignored: " + path);
                return false;
            }
            hit.button->Press();
            return true;
        }
        ui->world().log.Write("click: no button " + path);
    }
    return false;
}

}  // namespace UI
