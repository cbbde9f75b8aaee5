#pragma once
// The two powers the user takes into a friendly or a cup match (chosen on the
// options screen, DataStorage.PowerNums). At the first kick-off one of each
// chosen stock is spent and saved; then ExtraTime lengthens the match,
// DoubleScore and PowerShot wait for the user's next goal and shot, and
// Freeze and Slow wait for their power key. What each does is announced on
// the HUD (PowerHud) and logged ("power: ...").
#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace ScriptableObjects {
class DataStorage;
class GameplayData;
}  // namespace ScriptableObjects

namespace Gameplay {

class MatchPowers : public engine::Behaviour {
public:
    static engine::Ref<MatchPowers> m_Main;
    static constexpr int kSlots = 2;

    enum class SlotStates { Empty, Ready, Active, Used };
    struct Slot {
        int power = -1;  // PowerTypes index, -1 for none
        SlotStates state = SlotStates::Empty;
        float left = 0;  // seconds an active Freeze or Slow still runs
    };

    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::GameplayData* m_GameplayData = nullptr;
    std::array<Slot, kSlots> m_Slots{};
    bool m_Spent = false;
    std::string m_Notice;    // logical Persian: what a power did, for the HUD
    float m_NoticeLeft = 0;  // seconds of HUD time it still shows

    void Awake() override { m_Main = this; }
    void LateUpdate() override;

    // The first kick-off: each chosen power with stock is spent (saved at
    // once) and takes its slot; ExtraTime acts at once. The choice is used up.
    void SpendAtKickOff();
    // The power key of a slot (keys, pad, HUD button): starts a waiting
    // Freeze or Slow while the ball is in play; anything else is ignored.
    void UsePower(int slot);
    // What a goal by a side counts: the user's first goal after the kick-off
    // with DoubleScore waiting counts its value, every other goal 1.
    int PointsForGoal(bool userSide);
    // The user's shot asks: true once, when a PowerShot waits (the shot then
    // leaves at full power).
    bool TakePowerShot();
    // A running Freeze or Slow stops (a goal, half time, the end).
    void EndRunningEffects();
    // The computer's footballers' speed factor now: 0 frozen, below 1 slowed.
    float ComputerSpeedFactor() const;

private:
    int SlotOf(int power, SlotStates state) const;
    void Announce(const std::string& logical, const std::string& logLine);
    void ApplySpeedFactor();
};

}  // namespace Gameplay
