/*
 * Turns a kit's default footballers, held as pointers, into catalogue indices by comparing
 * addresses.
 */
#include "data/GameplayData.h"

#include "data/Contents.h"

namespace ScriptableObjects {

IndexArray DefaultFootballers(const Contents& contents, int32_t kit) {
    IndexArray places = MakeIndexArray({0, 0, 0, 0});
    if (kit < 0 || kit >= static_cast<int32_t>(contents.m_Kits.size())) return places;
    const auto& defaults = contents.m_Kits[kit]->m_DefaultPlayers;
    // Fewer than four defaults leave the remaining places at 0, and defaults past the fourth are
    // ignored.
    for (size_t i = 0; i < contents.m_Players.size(); ++i)
        for (size_t k = 0; k < 4 && k < defaults.size(); ++k)
            if (defaults[k] == contents.m_Players[i].get()) (*places)[k] = static_cast<int32_t>(i);
    return places;
}

}  // namespace ScriptableObjects
