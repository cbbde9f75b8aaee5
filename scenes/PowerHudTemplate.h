#pragma once
// The powers' part of the match HUD "MatchUI" (presentation/PowerHud).
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace toop {

struct GameAssets;

// Adds the two slot buttons (BtnUsePower_0, BtnUsePower_1) on the right edge
// and the notice under the scoreboard to the HUD's root.
void AddPowerHud(engine::World& w, engine::GameObject* hudRoot, GameAssets& a);

}  // namespace toop
