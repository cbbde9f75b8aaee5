#pragma once
// The random box: nine boxes light up one after the other, the player opens
// one and gets the reward shuffled into it. One box per opening of the screen.
#include <array>
#include <vector>

#include "data/Contents.h"
#include "engine/core/Behaviour.h"

namespace ScriptableObjects {
class DataStorage;
}
class RewardPumpkin_A;

class RandomBoxUI : public engine::Behaviour {
public:
    static constexpr int kBoxes = 9;

    int m_SelectedBoxNum = -1;
    bool m_IsSelected = false;
    std::array<RewardPumpkin_A*, kBoxes> m_RewardPumpkins{};
    std::vector<ScriptableObjects::RewardData> m_Rewards;  // nine, from the content (m_BoxRewards)
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::Contents* m_Contents = nullptr;

    void Start() override;
    void BtnBox(int num);
    void BtnClose();
    void GetReward();
    void Shufle();

private:
    engine::Routine Co_Activate();
    engine::Routine Co_Open();
    bool m_Paid = false;  // this opening's box has paid
};
