#pragma once
// The user's controls: which key does each of the match's actions, and the
// gamepad stick's dead zone. Read from and saved to the controls file.
#include <array>
#include <string>

#include "engine/input/KeyCodes.h"

namespace ScriptableObjects {

enum class ControlActions {
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    Pass,
    Shoot,
    Sprint,
    Cross,
    Power1,  // the first and second power taken into the match
    Power2,
    // The second set: side 2's keys in a two-player match (the right half of the keyboard).
    P2MoveUp,
    P2MoveDown,
    P2MoveLeft,
    P2MoveRight,
    P2Pass,
    P2Shoot,
    P2Sprint,
    P2Cross,
    Count
};
constexpr int kControlActionCount = static_cast<int>(ControlActions::Count);

class ControlBindings {
public:
    static constexpr float kDefaultDeadZone = 0.2f;
    static constexpr float kMaxDeadZone = 0.9f;
    static constexpr std::array<engine::KeyCode, kControlActionCount> kDefaultKeys = {
        engine::KeyCode::UpArrow,    engine::KeyCode::DownArrow, engine::KeyCode::LeftArrow,
        engine::KeyCode::RightArrow, engine::KeyCode::Z,         engine::KeyCode::X,
        engine::KeyCode::C,          engine::KeyCode::S,         engine::KeyCode::Alpha1,
        engine::KeyCode::Alpha2,     engine::KeyCode::I,         engine::KeyCode::K,
        engine::KeyCode::J,          engine::KeyCode::L,         engine::KeyCode::G,
        engine::KeyCode::H,          engine::KeyCode::T,         engine::KeyCode::Y};
    // Where the second set starts: its entries follow the first set's in the same order.
    static constexpr int kSecondSetFirst = static_cast<int>(ControlActions::P2MoveUp);

    std::array<engine::KeyCode, kControlActionCount> m_Keys = kDefaultKeys;
    float m_PadDeadZone = kDefaultDeadZone;
    std::string m_FilePath;  // where they are saved; empty: not saved

    engine::KeyCode Key(ControlActions a) const { return m_Keys[static_cast<int>(a)]; }
    // The key of a moving or kicking action (MoveUp .. Cross) in a set: 0 the
    // first set, 1 the second.
    engine::KeyCode Key(ControlActions a, int set) const {
        return m_Keys[static_cast<int>(a) + (set == 1 ? kSecondSetFirst : 0)];
    }
    // The name of an action in the controls file ("Pass").
    static const char* ActionName(int action);
    // Keys the game keeps for itself (pause and back, menus' press, full screen):
    // never bound to an action.
    static bool Reserved(engine::KeyCode k);
    // Binds a key to an action; an action that held the key takes the action's
    // old key, so that no key does two things. False for a reserved key.
    bool Rebind(int action, engine::KeyCode k);
};

}  // namespace ScriptableObjects
