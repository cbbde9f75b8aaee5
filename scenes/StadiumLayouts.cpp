/*
 * Holds the table of grounds and looks entries up by scene name. The table is built on the first
 * call and shared by reference afterwards, so pointers from the lookup stay valid.
 */
#include "scenes/StadiumLayouts.h"

namespace toop {

const std::vector<StadiumLayout>& StadiumLayouts() {
    static const std::vector<StadiumLayout> layouts = [] {
        // The count must cover the indices written below. The first entry also serves the training
        // match, which takes front().
        std::vector<StadiumLayout> v(3);
        // A small neighbourhood ground on a sunny afternoon.
        v[0].sceneName = "Court1";
        // These are half-extents, so this pitch measures 40 by 24; goal sizes not set here keep
        // the struct's defaults.
        v[0].fieldSize = {20, 0, 12};
        v[0].standColor = {0.85f, 0.85f, 0.8f};
        v[0].seatColor = {0.2f, 0.45f, 0.85f};
        v[0].skyColor = {0.55f, 0.78f, 0.98f};
        v[0].standTiers = 1;
        // The city arena: bigger pitch, two tiers of red seats.
        v[1].sceneName = "Court2";
        v[1].fieldSize = {23, 0, 13.5f};
        v[1].goalAreaRadius = 6.5f;
        v[1].standColor = {0.6f, 0.62f, 0.66f};
        v[1].seatColor = {0.85f, 0.2f, 0.2f};
        v[1].skyColor = {0.98f, 0.8f, 0.6f};
        v[1].standTiers = 2;
        // The national stadium under floodlights.
        v[2].sceneName = "Court3";
        v[2].fieldSize = {26, 0, 15};
        v[2].goalAreaRadius = 7;
        v[2].goalHalfWidth = 3.4f;
        v[2].standColor = {0.3f, 0.32f, 0.38f};
        v[2].seatColor = {0.95f, 0.8f, 0.15f};
        v[2].skyColor = {0.08f, 0.1f, 0.22f};
        v[2].standTiers = 3;
        v[2].floodlights = true;
        return v;
    }();
    return layouts;
}

const StadiumLayout* FindStadiumLayout(const std::string& sceneName) {
    // The match is exact and case-sensitive; an unknown name gives null, which callers must check.
    for (auto& l : StadiumLayouts())
        if (l.sceneName == sceneName) return &l;
    return nullptr;
}

}  // namespace toop
