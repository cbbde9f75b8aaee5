#pragma once
// The content catalogue: every item a user can own, and the reward records.
// Items are identified everywhere by their zero-based index in these arrays;
// the arrays are never reordered at run time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ScriptableObjects {

// Art is made in code: a picture, texture or template is named, and the
// renderer or a template registry builds it from that name.
using SpriteRef = std::string;
using TextureRef = std::string;
using TemplateRef = std::string;

// A material as content describes it: a main texture (named) and colours.
struct MaterialDesc {
    TextureRef mainTexture;               // procedural texture name, may be empty
    engine::Color color{1, 1, 1, 1};      // main colour (shirt body)
    engine::Color secondary{1, 1, 1, 1};  // second colour (sleeves, shorts, trim)
    std::string pattern = "plain";        // "plain", "stripes", "hoops", "halves", "sash"
};

class ScriptableObjBase {
public:
    virtual ~ScriptableObjBase() = default;
    int32_t m_ItemIndex = 0;
    int32_t m_ItemDefaultIndex = 0;
    std::string m_TitleFarsi = "none";  // display form
    int32_t m_PriceInCoin = 1000;
    int32_t m_PriceInGem = 1000;
    SpriteRef m_Icon;
    bool m_Unlocked = false;
    bool m_UnlockedAtStart = false;
    int32_t m_ItemLevel = 0;
};

class Player : public ScriptableObjBase {
public:
    TextureRef m_SkinTexture;
    TemplateRef m_HairPrefab;
    std::vector<float> m_PowerBase = {0.5f, 0.5f, 0.5f};
    std::string m_TechniqueTitle;  // display form
};

class Kit : public ScriptableObjBase {
public:
    std::string m_TeamName;
    std::vector<Player*> m_DefaultPlayers;  // 4 entries, items of Contents::m_Players
    MaterialDesc m_KitMaterial;
    MaterialDesc m_GKMaterial;
};

class Ball : public ScriptableObjBase {
public:
    TemplateRef m_BallPrefab;
};

class Floor : public ScriptableObjBase {
public:
    TextureRef m_FloorTexture;
};

class Stadium : public ScriptableObjBase {
public:
    std::string m_SceneName;
};

class Weather : public ScriptableObjBase {};

class RewardData {
public:
    std::string m_TitleFarsi = "coin";
    std::string m_Type = "coin";  // "coin", "gem", "power" or "nothing"
    int32_t m_Count = 10;
    int32_t m_Power = 0;  // a "power" reward: the PowerTypes slot it stocks
    SpriteRef m_Icon;
    bool m_Aquired = false;
};

class DailyRewardsData {
public:
    std::string m_TitleFarsi = "none";
    int32_t m_DayNum = 0;
    RewardData m_Reward;
    bool m_ReachedDay = false;
    bool m_GotReward = false;
};

class AchievementData {
public:
    std::string m_TitleFarsi = "none";
    std::string m_Description = "none";
    SpriteRef m_Icon;
    int32_t CounterMax = 10;
    int32_t Counter = 0;
    RewardData m_Reward;
    bool m_Achieved = false;
    bool m_GotReward = false;
    std::string m_CountedWhen;  // the deed that counts it (data/AchievementDeeds.h); empty: none

    // One step of progress; completes the achievement at CounterMax.
    void AddCount();
};

enum class PowerTypes : int32_t { ExtraTime = 0, DoubleScore = 1, Freeze = 2, PowerShot = 3, Slow = 4 };

// Items are owned by the catalogue (unique_ptr) so that pointers between them
// (a kit's default footballers) stay valid.
class Contents {
public:
    std::vector<std::unique_ptr<Ball>> m_Balls;
    std::vector<std::unique_ptr<Floor>> m_Floors;
    std::vector<std::unique_ptr<Kit>> m_Kits;
    std::vector<std::unique_ptr<Player>> m_Players;
    std::vector<std::unique_ptr<Stadium>> m_Stadiums;
    std::vector<std::unique_ptr<Weather>> m_Weathers;
    std::vector<DailyRewardsData> m_DailyRewards;
    std::vector<AchievementData> m_Achievements;
    std::vector<RewardData> m_WheelRewards;
    std::vector<RewardData> m_BoxRewards;  // the random box's nine, shuffled at every opening
    // The coin shop's price in gems of each power, by PowerTypes slot.
    std::vector<int32_t> m_PowerPricesInGem;
    // Templates of the footballers' ground markers.
    TemplateRef PlayerIndPrefab = "PlayerIndicator";
    TemplateRef PlayerTargetIndPrefab = "PlayerTargetIndicator";
    TemplateRef PlayerIndArrowPrefab = "PlayerIndicatorArrow";
};

}  // namespace ScriptableObjects
