#pragma once
#include "engine/core/World.h"

namespace toop {

// The end-of-match screen's highlights: its button ("BtnHighlights", shown
// when the match had goals) and the bar shown while they play (a caption and
// "BtnSkipHighlight").
void AddHighlights(engine::World& world, engine::GameObject& screen, engine::Transform* window,
                   engine::GameObject* backdrop);

}  // namespace toop
