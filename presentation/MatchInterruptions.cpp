#include "presentation/MatchInterruptions.h"

#include "data/DataStorage.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "match/GameControl.h"
#include "screens/UISystem.h"
#include "teams/InputControl.h"

namespace Gameplay {

bool MatchInterruptions::PauseAsButton(const std::string& why) {
    GameControl* gc = GameControl::m_Main.get();
    // With MatchUI closed the request fails, and Update keeps it for a later frame.
    if (!gc || gc->Pause || !UISystem::FindOpenUIByName("MatchUI")) return false;
    gc->PauseGame();
    gc->world().log.Write("match paused: " + why);
    return true;
}

void MatchInterruptions::Update() {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc) return;
    if (world().input.FocusLost()) {
        // Saved whether or not the match can pause now: the application may not come back.
        if (gc->m_DataStorage) gc->m_DataStorage->SaveData();
        world().log.Write("match: focus lost, progress saved");
        // The intro waits for the player to start the match: there is nothing
        // to pause, and a pause kept for later would meet a player who is back.
        if (gc->GameState != GameStates::MatchIntro) m_PendingPause = "focus lost";
    }
    for (InputControl* input : {InputControl::m_Current.get(), InputControl::m_Second.get()})
        if (input && input->PadUnplugged) m_PendingPause = "pad unplugged";
    if (!m_PendingPause.empty() && (gc->Pause || PauseAsButton(m_PendingPause))) m_PendingPause.clear();
}

}  // namespace Gameplay
