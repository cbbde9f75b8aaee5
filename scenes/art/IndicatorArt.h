#pragma once
// The footballers' ground markers: the ring under the controlled ball owner,
// the ring under a pass target (and under the controlled footballer without
// the ball), the arrow with its charge bar, and the pass line.
#include "engine/core/World.h"

namespace toop::art {

enum class IndicatorKind {
    OwnerRing,   // the "PlayerIndicator" template
    TargetRing,  // the "PlayerTargetIndicator" template
    Arrow,       // the "PlayerIndicatorArrow" template: the arrow, and its "PowerBase" child's bar
    TargetLine,  // a footballer's "TargetLine" child
};

// Adds the look to the marker object. The markers lie flat at their object's
// origin (the footballer puts them just above the ground) and point along
// their forward. The arrow's bar takes its colour from the arrow's charge
// every frame (its material's "_TintColor").
void AddIndicatorLook(engine::World& w, engine::GameObject* marker, IndicatorKind kind);

}  // namespace toop::art
