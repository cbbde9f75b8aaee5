/*
 * Works out the field rectangle, puts the chosen floor texture on the pitch and switches the
 * boundary pieces on or off.
 */
#include "match/Court.h"

#include "data/Contents.h"
#include "data/GameplayData.h"

namespace Gameplay {

engine::Ref<Court> Court::MainCourt;

void Court::Start() {
    // FieldSize holds half lengths: 20 by 12 gives a rectangle from (-20, -12), 40 long and 24
    // wide.
    FieldBorder = {-FieldSize.x, -FieldSize.z, 2 * FieldSize.x, 2 * FieldSize.z};
    if (!m_Contents || !m_GameplayData || !CourtFloor || !applyFloorTexture) return;
    int n = m_GameplayData->m_FloorNum;
    // A number outside the list leaves the floor as it is.
    if (n >= 0 && n < static_cast<int>(m_Contents->m_Floors.size()))
        applyFloorTexture(CourtFloor, m_Contents->m_Floors[n]->m_FloorTexture);
}

void Court::ApplyShowBounds() {
    std::vector<engine::Transform*> stack{&transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject().name == "Bound1") t->gameObject().SetActive(ShowBounds);
        for (auto* c : t->children()) stack.push_back(c);
    }
}

}  // namespace Gameplay
