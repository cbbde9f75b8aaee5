#pragma once
// Places the HUD's scoreboard and pause button for the canvas's width, from
// 21:9 down to a portrait phone: the board shrinks to fit between the pause
// button and the right edge, and where that would make it too small the pause
// button moves under the board, so that it never covers a crest.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Gameplay {

struct HudPlacement {
    float boardScale = 1;
    engine::Vector2 boardPos;  // anchored at the top centre
    engine::Vector2 pausePos;  // anchored at the top left
};

class HudLayout : public engine::Behaviour {
public:
    static constexpr float kBoardWidth = 620, kBoardHeight = 96, kPauseSize = 96, kMargin = 14;

    engine::RectTransform* m_Board = nullptr;
    engine::RectTransform* m_Pause = nullptr;
    engine::RectTransform* m_MainCanvas = nullptr;

    // Where the pieces go on a canvas this many units wide (900 high).
    static HudPlacement Place(float canvasWidth);

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
    float CanvasWidth();
    // The main canvas's own Canvas while it is a root one (its width is then
    // the screen's), found again when the hierarchy changes.
    const engine::Canvas* rootCanvas_ = nullptr;
    uint64_t rootCanvasAt_ = 0;
};

}  // namespace Gameplay
