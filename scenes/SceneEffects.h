#pragma once
// The interface effects every scene with screens carries: the fade from black
// when the scene starts (FadeControl), the screen flash (ScreenLightEffect)
// and the tween service (BaseScriptAnim).
namespace engine {
class World;
}

namespace toop {

// Sorting orders: the flash above screens, boxes and pop-ups; the fade above all.
constexpr int kScreenFlashSortingOrder = 900;
constexpr int kSceneFadeSortingOrder = 1000;

void AddSceneEffects(engine::World& w);

}  // namespace toop
