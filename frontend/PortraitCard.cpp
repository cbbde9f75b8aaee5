#include "frontend/PortraitCard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "match/GameControl.h"
#include "presentation/MatchInterruptions.h"

namespace UI {

namespace {

// The phone picture's turn (degrees) at `t` seconds into its three-second
// round: upright, turning a quarter, lying, then upright again.
float TurnAt(float t) {
    t = std::fmod(t, 3.0f);
    if (t < 0.8f) return 0;
    if (t < 1.4f) {
        const float u = (t - 0.8f) / 0.6f;
        return 90 * u * u * (3 - 2 * u);
    }
    return t < 2.6f ? 90 : 90 * (3.0f - t) / 0.4f;
}

std::string SizeText(engine::Vector2 s) {
    return std::to_string(static_cast<int>(s.x)) + " x " + std::to_string(static_cast<int>(s.y));
}

}  // namespace

void PortraitCard::Update() {
    const engine::Vector2 screen = engine::EventSystem::ScreenPixels(world());
    const bool narrow = TooNarrow(screen.x, screen.y);
    if (narrow != m_Shown || !m_Known) {
        if (narrow || m_Known)
            world().log.Write(narrow ? "portrait card: shown (the screen is " + SizeText(screen) + ")"
                                     : "portrait card: gone (the screen is " + SizeText(screen) + ")");
        m_Known = true;
        m_Shown = narrow;
        m_Clock = 0;
        if (m_Card) m_Card->SetActive(narrow);
    }
    if (!m_Shown) return;
    m_Clock += world().time.unscaledDeltaTime;
    if (m_Phone) m_Phone->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, TurnAt(m_Clock)));
    // Nobody plays on a screen the card covers; asked every frame, so a pause
    // that cannot be taken now (a goal, half time) comes with the HUD.
    if (Gameplay::GameControl* gc = Gameplay::GameControl::m_Main.get(); gc && !gc->Pause)
        Gameplay::MatchInterruptions::PauseAsButton("the screen is too narrow");
}

}  // namespace UI
