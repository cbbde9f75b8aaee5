#pragma once
// Clubs that the user does not own yet are won one per cup: each won cup
// unlocks the next locked club in catalogue order.
#include <cstdint>

namespace ScriptableObjects {

class Contents;

// Owned: bought or unlocked (m_Unlocked) or owned from the start.
bool ClubOwned(const Contents& contents, int32_t kit);
// The first club not owned, -1 when every club is owned.
int32_t NextLockedClub(const Contents& contents);
// Unlocks the first club not owned and returns its kit index; -1 when every club is owned.
int32_t UnlockNextClub(Contents& contents);
// How many cup wins from now unlock kit `kit`: 1 for the next locked club, 2
// for the one after it...; 0 for a club already owned or outside the catalogue.
int32_t CupWinsToUnlock(const Contents& contents, int32_t kit);

}  // namespace ScriptableObjects
