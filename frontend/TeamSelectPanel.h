#pragma once
// One club browser: a kit's logo, title and position, stepped left and right
// through the catalogue's kits with wrap-around. The logo slides in from above
// and fades in after every change.
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
namespace ScriptableObjects {
class Contents;
class Kit;
}  // namespace ScriptableObjects

namespace UI {

class TeamSelectPanel : public engine::Behaviour {
public:
    int TeamNum = 0;  // the shown kit; starts at the template's (or the opening screen's) value
    engine::Text* Title = nullptr;
    engine::UIImage* TeamIcon = nullptr;
    engine::Text* TeamCountText = nullptr;
    int TeamCount = 0;
    ScriptableObjects::Contents* m_Contents = nullptr;
    // Optional: shown over the logo while the kit is not owned (the cup's team choice).
    engine::GameObject* m_LockMark = nullptr;

    void Start() override;
    void Update() override;
    void BtnRight();
    void BtnLeft();

    // The kit shown, or none when the catalogue has no kits.
    const ScriptableObjects::Kit* ShownKit() const;
    bool ShownKitOwned() const;

    // A kit the user owns: unlocked, or owned from the first start.
    static bool KitOwned(const ScriptableObjects::Kit& kit);
    // `preferred` when it names an owned kit, else the first owned kit, else 0.
    static int OwnedKitOr(const ScriptableObjects::Contents& contents, int preferred);

private:
    void ShowTeam();
    void Step(int delta);
    float m_IconTime = 1;  // 0..1 through the icon animation; 1 = at rest
};

}  // namespace UI
