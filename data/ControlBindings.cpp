/*
 * Names the control actions by number and rebinds their keys by swapping, so that keys which
 * differ beforehand still differ afterwards.
 */
#include "data/ControlBindings.h"

namespace ScriptableObjects {

namespace {
// In the order of ControlActions, whose values index this table.
const char* const kActionNames[kControlActionCount] = {
    "MoveUp",     "MoveDown",    "MoveLeft", "MoveRight", "Pass",     "Shoot",
    "Sprint",     "Cross",       "Power1",   "Power2",    "P2MoveUp", "P2MoveDown",
    "P2MoveLeft", "P2MoveRight", "P2Pass",   "P2Shoot",   "P2Sprint", "P2Cross"};
}

const char* ControlBindings::ActionName(int action) {
    return action >= 0 && action < kControlActionCount ? kActionNames[action] : "";
}

bool ControlBindings::Reserved(engine::KeyCode k) {
    return k == engine::KeyCode::None || k == engine::KeyCode::Escape || k == engine::KeyCode::Return ||
           k == engine::KeyCode::F11;
}

bool ControlBindings::Rebind(int action, engine::KeyCode k) {
    if (action < 0 || action >= kControlActionCount || Reserved(k)) return false;
    // The old holder must get this action's key before it is overwritten below: from the defaults,
    // binding X to Pass moves Shoot to Z.
    for (engine::KeyCode& other : m_Keys)
        if (other == k) other = m_Keys[action];
    m_Keys[action] = k;
    return true;
}

}  // namespace ScriptableObjects
