// The content the game ships: it loads, and it is what the game needs.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "data/ContentLoader.h"
#include "engine/text/Bidi.h"

using namespace ScriptableObjects;

namespace {

// Loads the shipped content once for the whole suite, then checks counts, names, prices, colours
// and texts against what the game needs. SetUpTestSuite fills four static assets and keeps the
// message of a ContentError in loadError, which makes SetUp fail each fixture test. The tests only
// read the shared assets, so their order does not matter. The final test has no fixture: it
// searches the raw files and so runs even when the load fails.
const std::string kContentDir = std::string(TOOP_SOURCE_DIR) + "/content";

// Straight-line distance in RGB, with alpha left out. Colours that differ by 0.5 in one channel
// only are 0.5 apart; black and white, at 0 and 1, are about 1.73 apart.
float ColourDistance(const engine::Color& a, const engine::Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Compares addresses, not contents: an equal footballer stored outside m_Players gives -1.
int IndexOf(const Contents& c, const Player* p) {
    for (size_t i = 0; i < c.m_Players.size(); ++i)
        if (c.m_Players[i].get() == p) return static_cast<int>(i);
    return -1;
}

class ShippedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        contents = new Contents;
        gameplay = new GameplayData;
        texts = new UITextContents;
        graphics = new UIGraphicContents;
        try {
            LoadContent(kContentDir, *contents, *gameplay, *texts, *graphics);
        } catch (const ContentError& e) {
            loadError = e.what();
        }
    }
    static void TearDownTestSuite() {
        delete contents;
        delete gameplay;
        delete texts;
        delete graphics;
    }
    // A fatal failure in SetUp makes gtest skip the test's body, so no test goes on to read assets
    // that were not loaded.
    void SetUp() override { ASSERT_EQ(loadError, "") << "the shipped content does not load"; }

    // Static because gtest builds a new fixture object for each test, while the loaded assets have
    // to outlive them all.
    static std::string loadError;
    static Contents* contents;
    static GameplayData* gameplay;
    static UITextContents* texts;
    static UIGraphicContents* graphics;
};

std::string ShippedContent::loadError;
Contents* ShippedContent::contents = nullptr;
GameplayData* ShippedContent::gameplay = nullptr;
UITextContents* ShippedContent::texts = nullptr;
UIGraphicContents* ShippedContent::graphics = nullptr;

}  // namespace

TEST_F(ShippedContent, HasEveryKindInTheNumbersTheGameNeeds) {
    const Contents& c = *contents;
    EXPECT_GE(c.m_Kits.size(), 12u);
    EXPECT_GE(c.m_Players.size(), 48u);
    EXPECT_EQ(c.m_Balls.size(), 4u);
    EXPECT_EQ(c.m_Stadiums.size(), 3u);
    EXPECT_EQ(c.m_Floors.size(), 4u);
    EXPECT_EQ(c.m_Weathers.size(), 2u);
    EXPECT_EQ(c.m_DailyRewards.size(), 7u);
    EXPECT_GE(c.m_Achievements.size(), 8u);
    ASSERT_EQ(c.m_WheelRewards.size(), 6u);
    // Names count from 1 and indices from 0, so element 0 must be "Ball1"; reordering the
    // catalogue breaks this. Floors and stadiums follow the same rule.
    for (size_t i = 0; i < c.m_Balls.size(); ++i)
        EXPECT_EQ(c.m_Balls[i]->m_BallPrefab, "Ball" + std::to_string(i + 1));
    for (size_t i = 0; i < c.m_Floors.size(); ++i)
        EXPECT_EQ(c.m_Floors[i]->m_FloorTexture, "Floor" + std::to_string(i + 1));
    for (size_t i = 0; i < c.m_Stadiums.size(); ++i)
        EXPECT_EQ(c.m_Stadiums[i]->m_SceneName, "Court" + std::to_string(i + 1));
}

TEST_F(ShippedContent, EachClubFieldsItsOwnFourFootballers) {
    // Kept across all clubs, so insert reports false both for a footballer listed twice in one
    // club and for one shared by two.
    std::set<const Player*> taken;
    for (size_t k = 0; k < contents->m_Kits.size(); ++k) {
        const Kit& kit = *contents->m_Kits[k];
        ASSERT_EQ(kit.m_DefaultPlayers.size(), 4u) << kit.m_TeamName;
        for (const Player* p : kit.m_DefaultPlayers) {
            EXPECT_GE(IndexOf(*contents, p), 0) << kit.m_TeamName;
            EXPECT_TRUE(taken.insert(p).second) << kit.m_TeamName << " shares a footballer";
        }
    }
}

TEST_F(ShippedContent, KitsAreTellApartAndGoalkeepersStandOut) {
    const auto& kits = contents->m_Kits;
    for (size_t a = 0; a < kits.size(); ++a) {
        const Kit& kit = *kits[a];
        // A goalkeeper must differ from his own side by 0.5, twice the distance asked between two
        // clubs.
        EXPECT_GE(ColourDistance(kit.m_KitMaterial.color, kit.m_GKMaterial.color), 0.5f) << kit.m_TeamName;
        EXPECT_FALSE(kit.m_Icon.empty());
        EXPECT_FALSE(kit.m_KitMaterial.mainTexture.empty());
        // Starting at a + 1 looks at each pair once and never compares a kit with itself.
        for (size_t b = a + 1; b < kits.size(); ++b)
            EXPECT_GE(ColourDistance(kit.m_KitMaterial.color, kits[b]->m_KitMaterial.color), 0.25f)
                << kit.m_TeamName << " and " << kits[b]->m_TeamName << " look alike";
    }
}

TEST_F(ShippedContent, FootballersAreDistinctAndInRange) {
    std::set<std::string> names;
    std::set<int> orderKeys;
    const std::set<std::string> skins = {"Skin1", "Skin2", "Skin3", "Skin4"};
    const std::set<std::string> hairs = {"Hair1", "Hair2", "Hair3", "Hair4", "Hair5", "Hair6"};
    for (const auto& p : contents->m_Players) {
        EXPECT_TRUE(names.insert(p->m_TitleFarsi).second) << "two footballers share a name";
        EXPECT_TRUE(orderKeys.insert(p->m_ItemIndex).second) << "two footballers share an order key";
        EXPECT_TRUE(skins.count(p->m_SkinTexture)) << p->m_SkinTexture;
        EXPECT_TRUE(hairs.count(p->m_HairPrefab)) << p->m_HairPrefab;
        ASSERT_EQ(p->m_PowerBase.size(), 3u);
        // A match pays tens of coins: a footballer should cost a handful of matches, not hundreds.
        EXPECT_GE(p->m_PriceInCoin, 50);
        EXPECT_LE(p->m_PriceInCoin, 1000);
        EXPECT_FALSE(p->m_TechniqueTitle.empty());
    }
}

TEST_F(ShippedContent, NewUserOwnsTheStartingItems) {
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(contents->m_Players[i]->m_UnlockedAtStart) << "footballer " << i;
    EXPECT_TRUE(contents->m_Balls[0]->m_Unlocked);
    EXPECT_TRUE(contents->m_Floors[0]->m_Unlocked);
    EXPECT_TRUE(contents->m_Stadiums[0]->m_Unlocked);
    EXPECT_EQ(contents->m_Balls[0]->m_PriceInCoin, 0);
    // Adding the flags counts the clubs open at the start. There must be at least one to play
    // with, and at least one still locked.
    int clubsAtStart = 0;
    for (const auto& k : contents->m_Kits) clubsAtStart += k->m_UnlockedAtStart;
    EXPECT_GE(clubsAtStart, 1);
    EXPECT_LT(clubsAtStart, int(contents->m_Kits.size()));
}

TEST_F(ShippedContent, RewardsMixCoinsAGemAndABlank) {
    // A multiset keeps duplicates, so count gives the number of rewards of each type.
    std::multiset<std::string> types;
    for (const auto& r : contents->m_WheelRewards) types.insert(r.m_Type);
    EXPECT_GE(types.count("coin"), 2u);
    EXPECT_EQ(types.count("gem"), 1u);
    EXPECT_EQ(types.count("nothing"), 1u);
    std::set<int> days;
    for (const auto& d : contents->m_DailyRewards) days.insert(d.m_DayNum);
    // Together with the check for exactly 7 daily rewards, this set means that each day from 1 to
    // 7 occurs once.
    EXPECT_EQ(days, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    for (const auto& a : contents->m_Achievements) EXPECT_GE(a.CounterMax, 1);
}

TEST_F(ShippedContent, SetupRecordStartsWithTwoFullSides) {
    EXPECT_EQ(gameplay->m_MatchMode, MatchModes::None);
    // The sides are clubs 0 and 1, and their footballers, 0 to 3 and 4 to 7, do not overlap.
    EXPECT_EQ(*gameplay->m_MatchTeams, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(*gameplay->m_TeamPlayers_1, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(*gameplay->m_TeamPlayers_2, (std::vector<int32_t>{4, 5, 6, 7}));
    EXPECT_TRUE(gameplay->MatchMaxTime == 3 || gameplay->MatchMaxTime == 5 || gameplay->MatchMaxTime == 10);
}

TEST_F(ShippedContent, ShownTextsAreInDisplayForm) {
    // The loader refuses catalogue text that is already in display form, so finding presentation
    // forms here shows that the conversion took place during the load. at() throws on a list that
    // is too short instead of reading past its end.
    for (int n : UITextContents::kUsedMessages)
        EXPECT_TRUE(engine::HasPresentationForms(texts->m_Messages.at(n))) << n;
    for (int n : UIGraphicContents::kUsedGraphics) EXPECT_FALSE(graphics->m_Graphics.at(n).empty()) << n;
    for (const auto& k : contents->m_Kits) EXPECT_TRUE(engine::HasPresentationForms(k->m_TitleFarsi));
    for (const auto& p : contents->m_Players) {
        EXPECT_TRUE(engine::HasPresentationForms(p->m_TitleFarsi));
        EXPECT_TRUE(engine::HasPresentationForms(p->m_TechniqueTitle));
    }
    for (const auto& a : contents->m_Achievements) EXPECT_TRUE(engine::HasPresentationForms(a.m_Description));
}

// Arabic yeh and kaf look wrong in Persian (dots under the final yeh, a
// different kaf); a keyboard set to Arabic slips them in unnoticed.
TEST(ShippedContentFiles, UsePersianYehAndKaf) {
    for (const char* name : {"catalogue.json", "messages.json"}) {
        std::ifstream in(kContentDir + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        // The search is for the letter's two UTF-8 bytes in the file as written, because the
        // loaded texts have already been turned into presentation forms.
        EXPECT_EQ(text.str().find("\xD9\x8A"), std::string::npos) << name << " holds an Arabic yeh (U+064A)";
        EXPECT_EQ(text.str().find("\xD9\x83"), std::string::npos) << name << " holds an Arabic kaf (U+0643)";
    }
}
