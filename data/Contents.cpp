/*
 * Advances an achievement's progress; reaching CounterMax completes it with the reward unclaimed,
 * and later calls change nothing.
 */
#include "data/Contents.h"

namespace ScriptableObjects {

void AchievementData::AddCount() {
    if (m_Achieved) return;
    ++Counter;
    if (Counter >= CounterMax) {
        m_Achieved = true;
        m_GotReward = false;
        Counter = CounterMax;
    }
}

}  // namespace ScriptableObjects
