#pragma once
// Two loading screens that load a scene in the background and activate it
// after a minimum time. Nothing in the game opens them by name.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class KeyValueStore;
class Text;
struct AsyncOperation;
}  // namespace engine

namespace Gameplay {

class MatchLoadingMenu : public engine::Behaviour {
public:
    engine::Text* LoadingMenu = nullptr;
    std::shared_ptr<engine::AsyncOperation> AsOp;
    float StartTime = 0;
    const engine::KeyValueStore* m_Store = nullptr;
    static constexpr float kMinSeconds = 10;
    void Start() override;
    void Update() override;
};

class LoadingScreen : public engine::Behaviour {
public:
    std::string Back, Square, ControlHint;  // texture names
    std::array<std::string, 4> Images;
    std::shared_ptr<engine::AsyncOperation> AsOp;
    int ImageNum = 0;
    float Loading = 0;
    float StartTime = 0;
    static constexpr float kMinSeconds = 5;
    void Start() override;
    void Update() override;
};

}  // namespace Gameplay
