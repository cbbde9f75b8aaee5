#pragma once
// A draw shown as two spinning arrows: each arrow spins down from four turns
// and comes to rest pointing one way or the other. The draws decide nothing
// else; the arrows are a decoration of the options screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class UIImage;
}

namespace UI {

class MatchSettingsUI : public engine::Behaviour {
public:
    float m_ArrowRotation = 0;  // degrees still to turn
    float m_DeltaAngle = 0;     // where the turning arrow comes to rest: 0 or 180
    int m_SelectField = 0, m_SelectBall = 0;
    engine::UIImage* m_ArrowBase1 = nullptr;
    engine::UIImage* m_ArrowBase2 = nullptr;
    bool m_Spinning = false;
    int m_ItemNum = 0;  // the turning arrow: 0 the first, 1 the second

    void Start() override;
    void Update() override;

private:
    engine::Routine Co_Draw();
};

}  // namespace UI
