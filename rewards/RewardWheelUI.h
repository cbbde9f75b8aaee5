#pragma once
// The reward wheel: one spin per turn; the disc slows down and the angle it
// stops at picks one of six sectors (sector i covers 60 i to 60 i + 60 degrees).
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine
namespace ScriptableObjects {
class Contents;
class DataStorage;
}  // namespace ScriptableObjects

class RewardWheelUI : public engine::Behaviour {
public:
    engine::Ref<engine::UIImage> m_CircleBase;
    std::array<engine::Ref<engine::UIImage>, 6> m_RewardPictures;
    std::array<engine::Ref<engine::Text>, 6> m_RewardCounts;
    engine::Ref<engine::GameObject> m_RewardPanel;
    engine::Ref<engine::Text> m_RewardFinalText;
    engine::Ref<engine::UIImage> m_RewardFinalImage;
    bool m_IsSpinning = false;
    float m_SpinSpeed = 0;
    float m_Rotation = 0;
    engine::Ref<engine::GameObject> m_SpinButton;
    int m_RewardNumber = -1;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::Contents* m_Contents = nullptr;

    void Start() override;
    void Update() override;

    void StartSpin();
    // Both close the screen; a spin under way ends and pays first.
    void ReceiveRewardBtn();
    void BtnBack();
    void Reset();

    // The sector a disc turned by `rotation` degrees stops on.
    static int SectorOf(float rotation);

private:
    void SpinStep(float dt);
    void FinishSpin();
    void Close();
    void Stop();
    engine::Routine Co_ShowResult(float firstWait);
    void TurnDisc();
    bool m_Spun = false;  // this opening's spin has been taken
};
