/*
 * Both screens begin loading a scene in Start with activation held back, then release it in Update
 * once kMinSeconds have passed.
 */
#include "presentation/LoadingScreens.h"

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace Gameplay {

void MatchLoadingMenu::Start() {
    // Court1 is used when there is no store or no saved name.
    std::string scene = m_Store && m_Store->HasKey("MatchSceneName")
                            ? m_Store->GetString("MatchSceneName", "Court1")
                            : "Court1";
    AsOp = world().LoadSceneAsync(scene);
    // Without this the scene could take over before the minimum time.
    AsOp->allowSceneActivation = false;
    StartTime = time().time;
}

void MatchLoadingMenu::Update() {
    if (!AsOp) return;
    if (time().time - StartTime > kMinSeconds) AsOp->allowSceneActivation = true;
    // The shown figure is offset by 6: progress 0.5 reads 56, with fractions cut off.
    if (LoadingMenu)
        LoadingMenu->text = "(" + std::to_string(static_cast<int>(6 + AsOp->progress * 100)) + " %)";
}

void LoadingScreen::Start() {
    ImageNum = world().random.Range(0, 4);
    AsOp = world().LoadSceneAsync("Gameplay");
    AsOp->allowSceneActivation = false;
    StartTime = time().time;
}

void LoadingScreen::Update() {
    if (!AsOp) return;
    world().log.Write(std::to_string(AsOp->progress));
    Loading = AsOp->progress;
    if (time().time - StartTime > kMinSeconds) AsOp->allowSceneActivation = true;
}

}  // namespace Gameplay
