#pragma once
// A dialog that shows itself through its animator: Show() fires the trigger
// "Show" on its own object. The scene's dialog is reachable as m_Main.
#include "engine/core/Behaviour.h"

class DialogUI : public engine::Behaviour {
public:
    static engine::Ref<DialogUI> m_Main;

    void Awake() override { m_Main = this; }
    void Show();
};
