/*
 * Finds achievements by comparing deed names and moves their counters only through AddCount, one
 * step at a time, stopping once an achievement is achieved.
 */
#include "data/AchievementDeeds.h"

#include "data/Contents.h"

namespace ScriptableObjects {

bool deeds::Known(const std::string& deed) {
    for (const char* d : kAll)
        if (deed == d) return true;
    return false;
}

void CountDeed(Contents& c, const std::string& deed, int times) {
    for (AchievementData& a : c.m_Achievements)
        if (a.m_CountedWhen == deed)
            for (int i = 0; i < times && !a.m_Achieved; ++i) a.AddCount();
}

// A Counter already at value or above gets no step.
void ReachDeed(Contents& c, const std::string& deed, int value) {
    for (AchievementData& a : c.m_Achievements)
        if (a.m_CountedWhen == deed)
            while (!a.m_Achieved && a.Counter < value) a.AddCount();
}

}  // namespace ScriptableObjects
