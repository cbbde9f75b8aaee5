#pragma once
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {

// The stands' sound of a stadium scene: the crowd's bed with its cues
// (MatchAtmosphere) and the match's MusicPlayer, whose first track is the
// intro's fanfare and which obeys the stored music mute as the menu's does.
void AddMatchSound(engine::World& w, GameAssets& a);

}  // namespace toop
