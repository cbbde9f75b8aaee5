/*
 * Finds a button by the names on its way up the hierarchy and presses it. The open screens are
 * searched from the back of the stack; in each, the path is split into names and compared with
 * every active button's ancestors. The first match decides the outcome, even when it can't be
 * pressed.
 */
#include "frontend/ButtonPath.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "frontend/UISystem.h"

namespace UI {

namespace {

// Empty pieces are dropped: "/A//B/" gives A and B, and an empty path gives no names, which
// matches no button.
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
    // Counts down the names still to be found, and is -1 at once for a single name. For
    // "TeamPanel_0/BtnRight" it starts at 0, and ancestors with other names are passed over until
    // TeamPanel_0 brings it to -1.
    int want = static_cast<int>(parts.size()) - 2;
    for (const engine::Transform* t = obj.transform().parent(); t && want >= 0; t = t->parent()) {
        if (t->gameObject().name == parts[want]) --want;
        if (&t->gameObject() == &top) break;
    }
    return want < 0;
}

bool GroupsAllowInteraction(const engine::GameObject& obj) {
    // Climbs from the button itself past the screen to the root. A disabled group has no say; a
    // group that ignores its parents ends the climb, but only after its own flag was checked.
    for (const engine::Transform* t = &obj.transform(); t; t = t->parent()) {
        auto* g = t->gameObject().GetComponent<engine::CanvasGroup>();
        if (g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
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
            // A match that isn't interactable ends the search, so a click never falls through to
            // an older screen's button of the same name.
            ButtonHit hit = FindButtonByPath(*screen, path);
            if (!hit.button) continue;
            if (!hit.interactable) {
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
