#pragma once
// The "turn the phone" card every scene with screens carries (UI::PortraitCard).
namespace engine {
class World;
}

namespace toop {

// Above screens, boxes, pop-ups and the flash; under the scene's fade.
constexpr int kPortraitCardSortingOrder = 950;

// `touch`: the phone's words ("turn the phone"), else the window's ("make it wider").
void AddPortraitCard(engine::World& w, bool touch);

}  // namespace toop
