#pragma once
// Pauses the match, as the HUD's pause button does, when the player is taken
// away from it: the pad that drives side 1 is unplugged, or the window loses
// the focus, is minimised or goes to the background (then progress is saved
// too). The intro, which waits for the player anyway, is not paused.
#include <string>

#include "engine/core/Behaviour.h"

namespace Gameplay {

class MatchInterruptions : public engine::Behaviour {
public:
    void Update() override;

    // Pauses when the pause button could be pressed now (the HUD is up and the
    // match not paused); logs "match paused: <why>". True when it paused.
    static bool PauseAsButton(const std::string& why);

private:
    // A pause asked for while the pause button was away (a goal, half time):
    // taken as soon as the HUD is back.
    std::string m_PendingPause;
};

}  // namespace Gameplay
