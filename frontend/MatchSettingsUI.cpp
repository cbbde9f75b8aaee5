#include "frontend/MatchSettingsUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UIImage.h"

namespace UI {

namespace {
constexpr float kTurns = 1440;     // four whole turns before each arrow settles
constexpr float kSettled = 50;     // the first arrow is taken as settled below this
constexpr float kSlowDown = 0.6f;  // share of the remaining turn lost per second
}  // namespace

void MatchSettingsUI::Start() {
    m_Spinning = false;
    StartCoroutine(Co_Draw());
}

engine::Routine MatchSettingsUI::Co_Draw() {
    co_await engine::WaitForSeconds{2};
    m_SelectField = world().random.Range(0, 2);
    m_SelectBall = world().random.Range(0, 2);
    m_ArrowRotation = kTurns;
    m_DeltaAngle = m_SelectField == 1 ? 0 : 180;
    m_Spinning = true;
    while (m_ArrowRotation > kSettled) co_await engine::NextFrame{};
    m_ItemNum = 1;
    m_Spinning = false;
    m_ArrowRotation = kTurns;
    m_DeltaAngle = m_SelectBall == 1 ? 0 : 180;
    co_await engine::WaitForSeconds{2};
    m_Spinning = true;
}

void MatchSettingsUI::Update() {
    if (!m_Spinning) return;
    m_ArrowRotation = std::max(0.0f, m_ArrowRotation - kSlowDown * m_ArrowRotation * time().deltaTime);
    engine::UIImage* arrow = m_ItemNum == 0 ? m_ArrowBase1 : m_ArrowBase2;
    if (arrow)
        arrow->transform().SetLocalRotation(
            engine::Quaternion::AngleAxis(m_ArrowRotation + m_DeltaAngle, {0, 0, 1}));
}

}  // namespace UI
