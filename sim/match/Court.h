#pragma once
// The pitch of a match scene: its size, the field rectangle, the goals and the floor.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace ScriptableObjects {
class DataStorage;
class GameplayData;
class Contents;
}  // namespace ScriptableObjects

namespace Gameplay {

class Goal;

class Court : public engine::Behaviour {
public:
    static engine::Ref<Court> MainCourt;

    engine::Rect FieldBorder;
    Goal* GoalTrigger1 = nullptr;  // at negative x
    Goal* GoalTrigger2 = nullptr;  // at positive x
    engine::Vector3 FieldSize{20, 0, 12};
    float GoalAreaRadius = 6;
    bool ShowBounds = false;
    engine::GameObject* CourtFloor = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::GameplayData* m_GameplayData = nullptr;
    ScriptableObjects::Contents* m_Contents = nullptr;
    // Set by the scene: gives the floor object the texture of the chosen floor.
    std::function<void(engine::GameObject*, const std::string&)> applyFloorTexture;

    void Awake() override { MainCourt = this; }
    void Start() override;
    // Field units (-1..1 along and across) to a point on the pitch.
    engine::Vector3 GetPos(engine::Vector2 pos) const {
        return {FieldSize.x * pos.x, 0, FieldSize.z * pos.y};
    }
    // Editor switch: shows or hides the boundary pieces named "Bound1".
    void ApplyShowBounds();
};

}  // namespace Gameplay
