/*
 * Gives a kick type's name by its number, 0 to 6, and "?" for a value outside that range.
 */
#include "footballers/PlayerTypes.h"

namespace Gameplay {

const char* ShotTypeName(ShotTypes t) {
    static const char* const kNames[] = {"None",   "Pass",       "Cross",    "Shot",
                                         "Header", "Bargardoon", "PowerShot"};
    auto i = static_cast<int32_t>(t);
    return i >= 0 && i < 7 ? kNames[i] : "?";
}

}  // namespace Gameplay
