// The ground markers of a footballer: which one shows, and where.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "footballers/Player.h"
#include "footballers/PlayerDirectionArrow.h"
#include "match/GameControl.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

namespace {

// Calls SetActive only on a change, so this can run every frame; a null marker is ignored.
void Show(engine::GameObject* obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

bool Shown(const engine::GameObject* obj) { return obj && obj->activeSelf(); }

}  // namespace

void Player::UpdateMarkersVisibility() {
    // One look-up of each marker's handle a frame.
    engine::GameObject* mine = PlayerIndicator.get();
    engine::GameObject* target = TargetPlayerIndicator.get();
    PlayerDirectionArrow* pointer = PlayerIndicatorArrow.get();
    engine::GameObject* arrow = pointer ? &pointer->gameObject() : nullptr;
    switch (ControlType) {
        case ControlTypes::AI:
            Show(mine, false);
            Show(arrow, false);
            // Marks the team-mate that FindTargetPlayer last stored on the team as the one to pass
            // to.
            Show(target, PlayerTeam && PlayerTeam->m_TargetPlayer == this);
            break;
        case ControlTypes::Player:
            if (OwnBall) {
                Show(target, false);
                Show(mine, true);
                Show(arrow, true);
                if (pointer && pointer->m_PowerBase) {
                    // The bar appears only while a kick is being charged; KickBall sets the charge
                    // back to 0.
                    bool charging = ShotChargePower > 0;
                    Show(&pointer->m_PowerBase->gameObject(), charging);
                    if (charging) pointer->SetPower(ShotChargePower);
                }
            } else {
                // Without the ball, the user's footballer wears the target marker itself in place
                // of the indicator and arrow.
                Show(target, true);
                Show(mine, false);
                Show(arrow, false);
            }
            break;
        // Leaves the markers as they were.
        case ControlTypes::None:
            break;
    }
}

// Moves only markers that are already shown, so it has to run after UpdateMarkersVisibility for a
// marker switched on this frame to be in the right place.
void Player::PlaceMarkers() {
    const Vector3 p = transform().position();
    // Slightly above zero, so that the markers do not lie in the ground plane.
    const Vector3 ground{p.x, 0.02f, p.z};
    if (engine::GameObject* mine = PlayerIndicator.get(); Shown(mine)) {
        mine->transform().SetPosition(ground);
        if (PlayerDirectionArrow* pointer = PlayerIndicatorArrow.get()) {
            engine::Transform& arrow = pointer->transform();
            arrow.SetPosition(ground);
            // The arrow follows the facing unless something better is known: in a foul free kick
            // the aim wins, otherwise the direction to the pass target.
            Vector3 dir = transform().forward();
            GameControl* gc = GameControl::m_Main.get();
            if (gc && gc->GameState == GameStates::FoulFreeKick) {
                dir = AimDirection;
                world().log.Write("free kick");
            } else if (Player* mate = TargetPlayer.get()) {
                Vector3 t = mate->transform().position();
                dir = Vector3{t.x - p.x, 0, t.z - p.z}.normalized();
            }
            // A zero direction, as when the aim is unset, keeps the arrow's last heading.
            if (dir.sqrMagnitude() > 0) arrow.SetForward(dir);
        }
    }
    if (engine::GameObject* target = TargetPlayerIndicator.get(); Shown(target))
        target->transform().SetPosition(ground);
}

}  // namespace Gameplay
