// The squad screen in a headless menu scene: places, list order, buying and
// upgrading, pressed by path as scripts press them, checked in memory and in
// the key-value store.
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/ItemListButton.h"
#include "frontend/PlayerInfoPanel.h"
#include "frontend/PlayerPowersBar.h"
#include "tests/frontend/SquadFixture.h"

namespace squadtest {

namespace {

using Squad = std::vector<int32_t>;

// Starts each test with the squad screen open. The pointer is to the component on that screen, so
// a test stops using it once a press has closed SquadUI.
struct SquadScreen : MenuRun {
    UI::SquadUI* screen = nullptr;
    void SetUp() override {
        MenuRun::SetUp();
        screen = OpenSquad();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // screen without a null check.
        ASSERT_NE(screen, nullptr);
    }
    engine::GameObject* root() { return &screen->gameObject(); }
    bool PanelShown() { return screen->m_PurchasePlayerPanel->gameObject().activeSelf(); }
    // The first footballer the user does not own, and its price.
    int FirstNotOwned() {
        for (size_t i = 0; i < assets().contents.m_Players.size(); ++i)
            if (!player(i).m_Unlocked && !player(i).m_UnlockedAtStart) return static_cast<int>(i);
        // Reached when every footballer is owned; -1 is no valid index, so it must not be passed
        // on to player().
        return -1;
    }
};

// Each step starts from the squad the one before it left. From {0, 1, 2, 3} the swap gives {2, 1,
// 0, 3}; then 4 takes place 1 and puts 1 out, {2, 4, 0, 3}; then 1 takes place 3 and puts 3 out,
// {2, 4, 0, 1}. No step leaves a footballer in two places.
TEST_F(SquadScreen, ChoosingAnOwnedFootballerSwapsReplacesOrKeepsThePlaces) {
    ASSERT_EQ(squad(), (Squad{0, 1, 2, 3}));  // a first start
    ASSERT_TRUE(player(4).m_UnlockedAtStart);
    struct Step {
        int place, footballer;
        Squad after;
        const char* what;
    } steps[] = {
        {0, 2, {2, 1, 0, 3}, "the footballer at place 2 chosen for place 0: the two swap"},
        {0, 2, {2, 1, 0, 3}, "the footballer already there: nothing changes"},
        {1, 4, {2, 4, 0, 3}, "an owned footballer from outside the squad replaces the one at the place"},
        {3, 1, {2, 4, 0, 1}, "the one just left out comes back in"},
    };
    for (const Step& s : steps) {
        // The place comes first: a press in the list acts on whichever place is selected at that
        // moment.
        ASSERT_TRUE(Click("BtnSelectTeamPlayer_" + std::to_string(s.place)));
        ASSERT_TRUE(Click("Player_" + std::to_string(s.footballer)));
        EXPECT_EQ(squad(), s.after) << s.what;
        EXPECT_EQ(storedSquad(), s.after) << s.what << " (saved at once)";
        EXPECT_EQ(screen->m_TeamPlayerImages[s.place]->sprite, player(s.footballer).m_Icon) << s.what;
        EXPECT_EQ(screen->m_PlayerInfoPanel->m_PlayerData, &player(s.footballer)) << s.what;
    }
    // The last step selected place 3, so that button carries back 1, the selected look, and place
    // 0 has returned to back 0.
    EXPECT_EQ(screen->m_PlayerSelectButtons[3]->sprite, screen->m_PlayerSelectBacks[1]);
    EXPECT_EQ(screen->m_PlayerSelectButtons[0]->sprite, screen->m_PlayerSelectBacks[0]);
}

TEST(SquadListOrder, OwnedFirstThenEachGroupByItsOrderKeyStably) {
    struct Item {
        bool unlocked, atStart;
        int order;
    };
    // Either flag makes an item owned. Item 6 has the highest key, 9, and is owned by atStart
    // alone, yet must come before item 3 with key 0: ownership is compared before the key. Items 0
    // and 5 share key 3 to test the stable order.
    const std::vector<Item> items = {
        {false, false, 3}, {true, false, 5},  {false, true, 1}, {false, false, 0},
        {true, false, 2},  {false, false, 3}, {false, true, 9},
    };
    ScriptableObjects::Contents c;
    for (const Item& it : items) {
        auto p = std::make_unique<ScriptableObjects::Player>();
        p->m_Unlocked = it.unlocked;
        p->m_UnlockedAtStart = it.atStart;
        p->m_ItemIndex = it.order;
        c.m_Players.push_back(std::move(p));
    }
    // Owned: 2 (1), 4 (2), 1 (5), 6 (9); not owned: 3 (0), 0 (3), 5 (3, after 0: stable).
    EXPECT_EQ(UI::SquadUI::ListOrder(c), (std::vector<int32_t>{2, 4, 1, 6, 3, 0, 5}));
}

TEST_F(SquadScreen, ListShowsEveryFootballerInListOrderWithLockAndPriceOnTheOnesNotOwned) {
    std::vector<int32_t> order = UI::SquadUI::ListOrder(assets().contents);
    ASSERT_EQ(screen->m_ButtonCount, static_cast<int>(assets().contents.m_Players.size()));
    ASSERT_EQ(screen->m_Buttons.size(), order.size());
    for (size_t k = 0; k < order.size(); ++k) {
        // Here k is the row in the list and order[k] the footballer's index in the catalogue;
        // name, m_ItemNum and m_ItemDefaultIndex all carry the catalogue index, which is what
        // makes a path such as Player_4 independent of the sorting.
        UI::ItemListButton* entry = screen->m_Buttons[k].get();
        ASSERT_NE(entry, nullptr);
        const auto& p = player(order[k]);
        const bool owned = p.m_Unlocked || p.m_UnlockedAtStart;
        EXPECT_EQ(entry->gameObject().name, "Player_" + std::to_string(order[k]));
        EXPECT_EQ(entry->m_ItemNum, order[k]);
        EXPECT_EQ(p.m_ItemDefaultIndex, order[k]);
        engine::GameObject* obj = &entry->gameObject();
        EXPECT_EQ(UISystem::FindImage(obj, "img-lock")->gameObject().activeSelf(), !owned) << k;
        EXPECT_EQ(UISystem::FindImage(obj, "img-priceback-coin")->gameObject().activeSelf(), !owned) << k;
        EXPECT_FALSE(UISystem::FindImage(obj, "img-check")->gameObject().activeSelf());
        EXPECT_EQ(UISystem::FindImage(obj, "img-icon")->color.r, owned ? 1.0f : 0.6f) << k;
        if (!owned) {
            EXPECT_EQ(TextOf(obj, "text-price-coin"), std::to_string(p.m_PriceInCoin));
        }
        if (k > 0) {
            const auto& prev = player(order[k - 1]);
            bool prevOwned = prev.m_Unlocked || prev.m_UnlockedAtStart;
            // On bools, prevOwned > owned holds only where an owned entry is followed by one not
            // owned. Two neighbours of the same group need keys that do not fall, and an entry not
            // owned before an owned one fails both halves.
            EXPECT_TRUE(prevOwned > owned || (prevOwned == owned && prev.m_ItemIndex <= p.m_ItemIndex)) << k;
        }
    }
    // Laid out in that order from the top (headless, as a pointer's hit-test would lay it out).
    engine::EventSystem::Find(session->world())->frame();
    auto top = [&](size_t k) { return engine::RectOf(&screen->m_Buttons[k]->gameObject()).canvasRect().y; };
    // Canvas y grows upwards, so an earlier entry has the larger y. The first and the last pair
    // are compared, to cover both ends of the list.
    EXPECT_GT(top(0), top(1));
    EXPECT_GT(top(order.size() - 2), top(order.size() - 1));
}

TEST_F(SquadScreen, BuyingWithOneCoinShortChangesNothingAndWithExactlyEnoughPlacesTheFootballer) {
    const int f = FirstNotOwned();
    ASSERT_GE(f, 0);
    const int price = player(f).m_PriceInCoin;
    ASSERT_GT(price, 0);
    storage().Coins = price - 1;
    // Saved as well as set, so that the store is known to hold price - 1 before the refused
    // purchase and the check of stored Coins below has a definite figure to meet.
    storage().SaveData();
    ASSERT_TRUE(Click("BtnSelectTeamPlayer_2"));
    ASSERT_TRUE(Click("Player_" + std::to_string(f)));
    EXPECT_TRUE(PanelShown()) << "a footballer not owned is offered, not placed";
    EXPECT_EQ(squad(), (Squad{0, 1, 2, 3}));
    engine::GameObject* panel = &screen->m_PurchasePlayerPanel->gameObject();
    EXPECT_EQ(TextOf(panel, "text-player-name"), player(f).m_TitleFarsi);
    EXPECT_EQ(TextOf(panel, "text-player-price"), std::to_string(price));
    EXPECT_EQ(TextOf(panel, "text-player-technique"), player(f).m_TechniqueTitle);

    ASSERT_TRUE(Click("PurchaseSoccerPanelPlayer"));
    EXPECT_TRUE(IsOpen("UIMessage_A")) << "the not-enough-coins box";
    engine::GameObject* box = UISystem::FindOpenUIByName("UIMessage_A");
    EXPECT_EQ(TextOf(box, "MessageText"), assets().texts.m_Messages[2]);
    EXPECT_EQ(storage().Coins, price - 1);
    EXPECT_FALSE(player(f).m_Unlocked);
    // A missing key would read as -1, so 0 also shows that the lock state has been written.
    EXPECT_EQ(stored("PlayerUnlock_" + std::to_string(f)), 0);
    EXPECT_EQ(stored("Coins"), price - 1);
    EXPECT_EQ(squad(), (Squad{0, 1, 2, 3}));
    // Only the box is closed here. The offer outlives the refusal, and the same buy button is
    // pressed again below without choosing the footballer anew.
    ASSERT_TRUE(Click("exit"));

    // Set in memory only: the store still has price - 1, so finding 0 there afterwards proves that
    // the purchase itself saved the balance.
    storage().Coins = price;
    ASSERT_TRUE(Click("PurchaseSoccerPanelPlayer"));
    EXPECT_EQ(storage().Coins, 0);
    EXPECT_TRUE(player(f).m_Unlocked);
    EXPECT_EQ(squad(), (Squad{0, 1, f, 3})) << "bought for the selected place";
    EXPECT_EQ(stored("Coins"), 0);
    EXPECT_EQ(stored("PlayerUnlock_" + std::to_string(f)), 1);
    EXPECT_EQ(storedSquad(), (Squad{0, 1, f, 3})) << "the place is saved with the purchase";
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(IsOpen("UIMessage_A"));
    // The list was rebuilt: the footballer is now among the owned, without lock.
    engine::GameObject* entry = nullptr;
    // Searched by footballer number, since the entry's position in m_Buttons changes when it moves
    // to the owned group.
    for (auto& b : screen->m_Buttons)
        if (b && b->m_ItemNum == f) entry = &b->gameObject();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(UISystem::FindImage(entry, "img-lock")->gameObject().activeSelf());

    // A second tap of the same offer (the panel is gone for a real tap; the
    // handler itself must not pay twice either).
    EXPECT_FALSE(Click("PurchaseSoccerPanelPlayer")) << "the buy button went with its panel";
    // The full price is available again, so only the footballer being owned already can stop the
    // handler from paying a second time; an empty purse would hide a missing check.
    storage().Coins = price;
    screen->PurchaseSoccerPanelPlayer();
    EXPECT_EQ(storage().Coins, price);
}

TEST_F(SquadScreen, NotEnoughCoinsAnsweredYesOpensTheCoinShopInPlaceOfTheSquad) {
    const int f = FirstNotOwned();
    storage().Coins = 0;
    ASSERT_TRUE(Click("Player_" + std::to_string(f)));
    ASSERT_TRUE(Click("PurchaseSoccerPanelPlayer"));
    // Saying yes closes SquadUI, so from here on the test asks UISystem what is open and leaves
    // screen alone.
    ASSERT_TRUE(Click("yes"));
    EXPECT_TRUE(IsOpen("CoinShopUI"));
    EXPECT_FALSE(IsOpen("SquadUI"));
}

// An upgrade from level n costs 5 x (n + 1). Starting with 50 coins, the balance goes 45, 35, 20,
// 0 while the level goes from 0 to 4, the highest.
TEST_F(SquadScreen, UpgradesCostFiveMoreEachLevelAndStopAtTheTop) {
    auto& p = player(0);  // at place 0, selected on opening
    ASSERT_EQ(p.m_ItemLevel, 0);
    auto* info = screen->m_PlayerInfoPanel.get();
    // A copy, not a reference, so that it keeps the counter from before the upgrades for the
    // comparison below.
    const auto achievement = assets().contents.m_Achievements.at(7);
    storage().Coins = 50;  // 5 + 10 + 15 + 20
    struct Step {
        int coinsAfter, level;
        std::string shownLevel, shownPrice;
    } steps[] = {{45, 1, "2", "10"}, {35, 2, "3", "15"}, {20, 3, "4", "20"}, {0, 4, "5", "25"}};
    // The panel shows the level counted from one and the price of the following upgrade: at level
    // 1 it reads "2" and "10". After the last step it still reads "25", though no further upgrade
    // can be bought.
    for (const Step& s : steps) {
        ASSERT_TRUE(Click("BtnUpgradeLevel")) << "level " << s.level;
        EXPECT_EQ(storage().Coins, s.coinsAfter);
        EXPECT_EQ(p.m_ItemLevel, s.level);
        EXPECT_EQ(stored("PlayerLevel_0"), s.level);
        EXPECT_EQ(stored("Coins"), s.coinsAfter);
        EXPECT_EQ(info->m_PlayerLevel->text, s.shownLevel);
        EXPECT_EQ(info->m_LevelUpPrice->text, s.shownPrice);
    }
    EXPECT_EQ(assets().contents.m_Achievements[7].Counter, achievement.Counter + 1)
        << "counted once, at level 4";
    // At the top the button takes no press, and the handler does nothing either.
    storage().Coins = 100;
    // 100 coins would cover the 25 shown, so the refusal can only come from the level.
    EXPECT_FALSE(Click("BtnUpgradeLevel"));
    EXPECT_TRUE(Logged("click ignored: BtnUpgradeLevel"));
    // Called directly, past the button that ignores the click, to show that the handler checks the
    // top level for itself.
    screen->BtnUpgradeLevel();
    EXPECT_EQ(storage().Coins, 100);
    EXPECT_EQ(p.m_ItemLevel, 4);
    EXPECT_EQ(assets().contents.m_Achievements[7].Counter, achievement.Counter + 1);
    EXPECT_FALSE(IsOpen("UIMessage_A"));
}

TEST_F(SquadScreen, UpgradeFromLevelThreeCostsTwentyAndShortOfItAsksForCoins) {
    auto& p = player(1);
    // Set before the place is selected, so the panel works out its price from level 3: 5 x (3 + 1)
    // = 20. The 19 coins below are then exactly one short.
    p.m_ItemLevel = 3;
    ASSERT_TRUE(Click("BtnSelectTeamPlayer_1"));
    EXPECT_EQ(screen->m_PlayerInfoPanel->m_LevelUpPrice->text, "20");
    storage().Coins = 19;
    ASSERT_TRUE(Click("BtnUpgradeLevel"));
    EXPECT_EQ(p.m_ItemLevel, 3);
    EXPECT_EQ(storage().Coins, 19);
    engine::GameObject* box = UISystem::FindOpenUIByName("UIMessage_A");
    ASSERT_NE(box, nullptr);
    // Message 1 belongs to an upgrade; a footballer that costs too much brings up message 2.
    EXPECT_EQ(TextOf(box, "MessageText"), assets().texts.m_Messages[1]);
    ASSERT_TRUE(Click("yes"));
    EXPECT_TRUE(IsOpen("CoinShopUI"));
    EXPECT_FALSE(IsOpen("SquadUI"));
}

// With these figures a level adds 0.05, 0.02 and 0.03 to the three base values. At level 1 the
// first bar is 0.32 + 0.05 = 0.37, and the bar behind it shows level 2, 0.42.
TEST_F(SquadScreen, BarsShowTheLevelsAttributesAndTheNextLevelBehind) {
    auto& p = player(0);
    p.m_PowerBase = {0.32f, 0.48f, 0.5f};
    p.m_ItemLevel = 1;
    // Nothing is pressed after the data is changed: the open panel has to pick up the new values
    // in its own frames.
    Frames();
    auto* info = screen->m_PlayerInfoPanel.get();
    const float fills[] = {0.37f, 0.50f, 0.53f}, next[] = {0.42f, 0.52f, 0.56f};
    const char* counts[] = {"37", "50", "53"};
    for (int i = 0; i < 3; ++i) {
        auto* bar = info->m_PlayerPowerBars[i].get();
        // The fills are sums of floats and get a tolerance. The count texts get none, so 0.48 +
        // 0.02 must read "50" and not "49".
        EXPECT_NEAR(bar->m_Bar->fillAmount, fills[i], 1e-5f) << i;
        EXPECT_NEAR(bar->m_SecondBar->fillAmount, next[i], 1e-5f) << i;
        EXPECT_EQ(bar->m_CountText->text, counts[i]) << "whole number of the value x 100, bar " << i;
    }
    EXPECT_EQ(info->m_PlayerName->text, p.m_TitleFarsi);
    EXPECT_EQ(info->m_PlayerTechnique->text, p.m_TechniqueTitle);
    // There are two upgrade buttons, one in the info panel and one on the screen; only the
    // screen's own is shown.
    EXPECT_FALSE(info->m_UpgradeButton->gameObject().activeSelf()) << "the panel's own button stays hidden";
    EXPECT_TRUE(screen->m_UpgradeLevelButton->gameObject().activeInHierarchy());
}

// -5 lies below the catalogue and count is one past its last index, so both ends of the range
// check are tried. Places 1 and 3 stay valid, to show that a bad place does not disturb its
// neighbours.
TEST_F(SquadScreen, IndicesOutsideTheCatalogueShowEmptyPlacesAndNeverIndexTheCatalogue) {
    const int count = static_cast<int>(assets().contents.m_Players.size());
    *storage().m_PlayersSavedNumber = {-5, 1, count, 3};
    Frames();
    EXPECT_TRUE(Logged("SquadUI: place 0 holds footballer -5"));
    EXPECT_TRUE(Logged("SquadUI: place 2 holds footballer " + std::to_string(count)));
    EXPECT_EQ(screen->m_TeamPlayerImages[0]->sprite, "");
    ASSERT_TRUE(Click("BtnSelectTeamPlayer_0"));
    EXPECT_EQ(screen->m_PlayerInfoPanel->m_PlayerData, nullptr);
    // Enough for an upgrade at any level, so lack of coins cannot be the reason for the refusals
    // that follow.
    storage().Coins = 100;
    EXPECT_FALSE(Click("BtnUpgradeLevel")) << "nobody to upgrade";
    screen->BtnUpgradeLevel();
    EXPECT_EQ(storage().Coins, 100);
    ASSERT_TRUE(Click("Player_4"));  // fills the empty place
    // Only the selected place is written. The bad value at place 2 stays as it was and is not
    // repaired along the way.
    EXPECT_EQ(squad(), (Squad{4, 1, count, 3}));
    EXPECT_FALSE(screen->SelectPlayer(count + 7, 0));
    EXPECT_FALSE(screen->SelectPlayer(-1, 0));
    // There is no place 9, so the call is ignored and place 0 remains the selected one.
    screen->BtnSelectTeamPlayer(9);
    EXPECT_EQ(screen->m_TeamPlayerSelectNum, 0);
    // A squad array of the wrong length: the missing places are simply empty.
    *storage().m_PlayersSavedNumber = {2};
    ASSERT_TRUE(Click("BtnSelectTeamPlayer_3"));
    Frames();
    // Place 3 can be selected although the array has one element, but choosing a footballer for it
    // is refused: the array is neither written past its end nor made longer.
    EXPECT_FALSE(screen->SelectPlayer(1, 0));
    EXPECT_EQ(squad(), (Squad{2}));
}

}  // namespace

}  // namespace squadtest
