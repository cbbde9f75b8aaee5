#pragma once
// The routine behind every reward pop-up: open the pop-up screen, fill it,
// keep it above the screens and message boxes for 3 seconds of game time
// (a paused match holds it), then close it.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

// Sorting order of every pop-up: above screens, and above message boxes until
// the 51st box of a scene.
constexpr int kRewardPopupSortingOrder = 150;
constexpr float kRewardPopupSeconds = 3.0f;

engine::Routine Co_RewardPopup(std::string templateName, std::function<void(engine::GameObject&)> fill);
