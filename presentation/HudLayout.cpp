#include "presentation/HudLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Gameplay {

HudPlacement HudLayout::Place(float w) {
    HudPlacement p;
    const float pauseBand = kMargin + kPauseSize + kMargin;  // each side, kept symmetric
    const float pauseX = kMargin + kPauseSize / 2;
    // The band is 124, so a width of 800 gives (800 - 248) / 620 = 0.89 and the board shrinks
    // beside the button.
    const float beside = (w - 2 * pauseBand) / kBoardWidth;
    // Below three quarters of its size the board's digits get hard to read:
    // the pause button steps down instead.
    if (beside >= 0.75f) {
        p.boardScale = std::min(1.0f, beside);
        p.boardPos = {0, -(kMargin + kBoardHeight * p.boardScale / 2)};
        p.pausePos = {pauseX, -(kMargin + kPauseSize / 2)};
    } else {
        p.boardScale = std::clamp((w - 2 * kMargin) / kBoardWidth, 0.1f, 1.0f);
        // At a width of 600 the scale is 572 / 620 = 0.92 and the board ends near 103, putting the
        // button's centre at about -165.
        const float boardBottom = kMargin + kBoardHeight * p.boardScale;
        p.boardPos = {0, -(kMargin + kBoardHeight * p.boardScale / 2)};
        p.pausePos = {pauseX, -(boardBottom + kMargin + kPauseSize / 2)};
    }
    return p;
}

float HudLayout::CanvasWidth() {
    // A root canvas's rectangle is the screen's whatever its Transform says;
    // the walk up its parents that proves it a root is what costs.
    const uint64_t version = world().hierarchyVersion();
    if (rootCanvasAt_ != version) {
        const engine::Canvas* c = m_MainCanvas->gameObject().GetComponent<engine::Canvas>();
        rootCanvas_ = c && c->isRootCanvas() ? c : nullptr;
        rootCanvasAt_ = version;
    }
    return rootCanvas_ ? rootCanvas_->canvasSize().x : m_MainCanvas->rect().width;
}

void HudLayout::Apply() {
    if (!m_Board || !m_Pause || !m_MainCanvas) return;
    const HudPlacement p = Place(CanvasWidth());
    if (m_Board->anchoredPosition().x != p.boardPos.x || m_Board->anchoredPosition().y != p.boardPos.y)
        m_Board->SetAnchoredPosition(p.boardPos);
    engine::Transform& board = m_Board->transform();
    if (board.localScale().x != p.boardScale) board.SetLocalScale({p.boardScale, p.boardScale, 1});
    if (m_Pause->anchoredPosition().x != p.pausePos.x || m_Pause->anchoredPosition().y != p.pausePos.y)
        m_Pause->SetAnchoredPosition(p.pausePos);
}

}  // namespace Gameplay
