#pragma once
// Makes the display's refresh rate (rounded to a whole number, halves to the
// even neighbour) the target frame rate; 60 when the display does not say.
#include "engine/core/Behaviour.h"

namespace engine {
class Platform;
}

class FixFrameRate : public engine::Behaviour {
public:
    static constexpr int kUnknownRefreshRate = 60;

    engine::Platform* m_Platform = nullptr;  // where the display's rate is read and the target set

    void Start() override;
    static int FrameRateFor(float refreshRate);
};
