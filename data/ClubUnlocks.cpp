/*
 * Works out ownership and cup order from the kit list alone, so a kit's place in m_Kits decides
 * when it is won.
 */
#include "data/ClubUnlocks.h"

#include "data/Contents.h"

namespace ScriptableObjects {

bool ClubOwned(const Contents& c, int32_t kit) {
    if (kit < 0 || kit >= static_cast<int32_t>(c.m_Kits.size())) return false;
    return c.m_Kits[kit]->m_Unlocked || c.m_Kits[kit]->m_UnlockedAtStart;
}

int32_t NextLockedClub(const Contents& c) {
    for (int32_t i = 0; i < static_cast<int32_t>(c.m_Kits.size()); ++i)
        if (!ClubOwned(c, i)) return i;
    return -1;
}

int32_t UnlockNextClub(Contents& c) {
    const int32_t club = NextLockedClub(c);
    if (club >= 0) c.m_Kits[club]->m_Unlocked = true;
    return club;
}

int32_t CupWinsToUnlock(const Contents& c, int32_t kit) {
    if (kit < 0 || kit >= static_cast<int32_t>(c.m_Kits.size()) || ClubOwned(c, kit)) return 0;
    int32_t wins = 0;
    // With only kits 0 and 2 owned, kit 3 gives 2: kit 1 takes the first win and kit 3 the second.
    for (int32_t i = 0; i <= kit; ++i) wins += ClubOwned(c, i) ? 0 : 1;
    return wins;
}

}  // namespace ScriptableObjects
