/*
 * Update carries Lerp from 0 to 1 between two ends lying Radius / 2 either side of the start, then
 * flips Direction for the next leg.
 */
#include "uianim/Swing_A.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void Swing_A::Start() { InitPosition = transform().position(); }

void Swing_A::Update() {
    Lerp += Speed * time().deltaTime;
    const engine::Vector3 h = Axis * (Radius / 2);
    const engine::Vector3 low = InitPosition - h, high = InitPosition + h;
    transform().SetPosition(Direction == 1 ? engine::Lerp(low, high, Lerp) : engine::Lerp(high, low, Lerp));
    if (Lerp >= 1) {
        Lerp = 0;
        Direction = -Direction;
    }
}
