#pragma once
// A notice screen of a feature outside the game: it only closes. Closing returns to
// where the user came from: to the screen still open under it, or, when it
// replaced the screen that opened it, to the main menu.
#include <string>

#include "engine/core/Behaviour.h"

class PlaceholderScreen : public engine::Behaviour {
public:
    std::string m_CloseSound = "pop1";

    void BtnClose();
};
