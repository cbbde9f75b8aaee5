#pragma once
// The setup of the coming match, carried from the front end into the match scene.
#include <cstdint>
#include <memory>
#include <vector>

namespace ScriptableObjects {

class Contents;

// Training: the practice match of the main menu, which pays nothing and never
// touches the cup.
enum class MatchModes : int32_t { None = 0, Friendly = 1, OfflineCup = 2, Training = 3 };

// Line-up arrays are shared objects: the squad screen hands over the saved
// squad array itself, so a later change of the squad changes the record.
using IndexArray = std::shared_ptr<std::vector<int32_t>>;
inline IndexArray MakeIndexArray(std::vector<int32_t> v) {
    return std::make_shared<std::vector<int32_t>>(std::move(v));
}

class GameplayData {
public:
    MatchModes m_MatchMode = MatchModes::None;
    IndexArray m_MatchTeams = MakeIndexArray({0, 0});
    IndexArray m_TeamPlayers_1 = MakeIndexArray({0, 0, 0, 0});
    IndexArray m_TeamPlayers_2 = MakeIndexArray({0, 0, 0, 0});
    int32_t MatchMaxTime = 3;
    int32_t MatchMaxScore = 0;
    bool m_PlayerOfflineCupMatch = false;
    int32_t m_FieldNum = 0;
    int32_t m_BallNum = 0;
    int32_t m_FloorNum = 0;
    bool m_CheckReward = false;
    // A friendly where side 2 is a person too: it pays nothing and counts no achievements.
    bool m_TwoPlayers = false;
};

// Only a friendly is played by two; the flag left over from one means nothing to a cup or training match.
inline bool IsTwoPlayerMatch(const GameplayData& setup) {
    return setup.m_TwoPlayers && setup.m_MatchMode == MatchModes::Friendly;
}

// The catalogue indices of a kit's four default footballers, in place order;
// a place whose footballer is not in the catalogue (or a kit index outside
// it) gives footballer 0.
IndexArray DefaultFootballers(const Contents& contents, int32_t kit);

}  // namespace ScriptableObjects
