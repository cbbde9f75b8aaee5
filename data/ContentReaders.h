#pragma once
// The readers of the content loader, one per part of the content (internal).
#include <map>
#include <string>

#include "data/ContentJson.h"

namespace ScriptableObjects::content {

// Stable names of catalogue entries that other files may use instead of indices.
struct CatalogueIds {
    std::map<std::string, int32_t> players;  // footballer "id" -> index in m_Players
    std::map<std::string, int32_t> kits;     // m_TeamName -> index in m_Kits
};

// catalogue.json, item arrays: m_Players, m_Kits, m_Balls, m_Floors, m_Stadiums, m_Weathers.
CatalogueIds ReadItems(ObjectReader& root, Contents& out);

// catalogue.json, reward records: m_DailyRewards, m_Achievements, m_WheelRewards.
void ReadRewardRecords(ObjectReader& root, Contents& out);

// messages.json.
void ReadMessages(const ContentFile& file, UITextContents& texts, UIGraphicContents& graphics);

// gameplay.json; indices are checked against the catalogue already read.
void ReadGameplay(const ContentFile& file, const Contents& contents, const CatalogueIds& ids,
                  GameplayData& out);

}  // namespace ScriptableObjects::content
