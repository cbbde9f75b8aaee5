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

void Show(engine::GameObject* obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

bool Shown(const engine::GameObject* obj) { return obj && obj->activeSelf(); }

}  // namespace

void Player::UpdateMarkersVisibility() {
    engine::GameObject* arrow = PlayerIndicatorArrow ? &PlayerIndicatorArrow->gameObject() : nullptr;
    switch (ControlType) {
        case ControlTypes::AI:
            Show(PlayerIndicator, false);
            Show(arrow, false);
            Show(TargetPlayerIndicator, PlayerTeam && PlayerTeam->m_TargetPlayer == this);
            break;
        case ControlTypes::Player:
            if (OwnBall) {
                Show(TargetPlayerIndicator, false);
                Show(PlayerIndicator, true);
                Show(arrow, true);
                if (PlayerIndicatorArrow && PlayerIndicatorArrow->m_PowerBase) {
                    bool charging = ShotChargePower > 0;
                    Show(&PlayerIndicatorArrow->m_PowerBase->gameObject(), charging);
                    if (charging) PlayerIndicatorArrow->SetPower(ShotChargePower);
                }
            } else {
                Show(TargetPlayerIndicator, true);
                Show(PlayerIndicator, false);
                Show(arrow, false);
            }
            break;
        case ControlTypes::None:
            break;
    }
}

void Player::PlaceMarkers() {
    const Vector3 p = transform().position();
    const Vector3 ground{p.x, 0.02f, p.z};
    if (Shown(PlayerIndicator)) {
        PlayerIndicator->transform().SetPosition(ground);
        if (PlayerIndicatorArrow) {
            engine::Transform& arrow = PlayerIndicatorArrow->transform();
            arrow.SetPosition(ground);
            Vector3 dir = transform().forward();
            GameControl* gc = GameControl::m_Main.get();
            if (gc && gc->GameState == GameStates::FoulFreeKick) {
                dir = AimDirection;
                world().log.Write("free kick");
            } else if (TargetPlayer) {
                Vector3 t = TargetPlayer->transform().position();
                dir = Vector3{t.x - p.x, 0, t.z - p.z}.normalized();
            }
            if (dir.sqrMagnitude() > 0) arrow.SetForward(dir);
        }
    }
    if (Shown(TargetPlayerIndicator)) TargetPlayerIndicator->transform().SetPosition(ground);
}

}  // namespace Gameplay
