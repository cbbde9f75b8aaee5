// Buying balls, stadiums and floors on the options screen with coins: the
// balance is checked when the question is asked and again when "yes" pays,
// an item is paid once, and what was bought is still owned after a restart.
#include "data/Contents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/MatchOptionMenu.h"
#include "tests/frontend/MatchSetupFixture.h"

namespace setuptest {
namespace {

using UI::MatchOptionMenu;

// Fixture that prices and opens the options screen. m stays null until OpenOnBall1 has run, so a
// test that opens the screen by other means must not use it.
struct Purchase : MenuRun {
    MatchOptionMenu* m = nullptr;
    int price = 0;  // of ball 1
    void SetUp() override {
        MenuRun::SetUp();
        // The price comes from the contents rather than from a constant, so the balances below
        // follow the data. It must be above 0, or "price - 1" would be a negative balance and a
        // single payment could not be told from two.
        price = assets().contents.m_Balls[1]->m_PriceInCoin;
        ASSERT_GT(price, 0);
    }
    // Sets the balance first, then opens the screen and browses one ball on from the start. A
    // failed ASSERT in here leaves this helper but not the calling test, which then goes on with a
    // null m.
    void OpenOnBall1(int coins) {
        assets().storage.Coins = coins;
        OpenAlone("MatchOptionsMenuUI");
        m = Behaviour<MatchOptionMenu>("MatchOptionsMenuUI");
        ASSERT_TRUE(m);
        Click("BtnNext_ball");
    }
    // Counts the open boxes by name, because a second box stacked on the first would go unnoticed
    // by a check that merely finds one.
    int BoxesOpen() {
        auto s = Screens();
        return static_cast<int>(std::count(s.begin(), s.end(), "UIMessage_A"));
    }
    bool Ball1Owned() { return assets().contents.m_Balls[1]->m_Unlocked; }
};

// The screen opens with 0 coins and the balance is changed afterwards, so the press has to look at
// the current balance and not at one remembered from the opening.
TEST_F(Purchase, OneCoinShortAsksToVisitTheCoinShop) {
    OpenOnBall1(0);
    assets().storage.Coins = price - 1;
    Click("BtnPurchase_ball");
    UIMessage_A* box = Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->m_MessageType, 0);
    EXPECT_EQ(box->m_MessageText->text, assets().texts.m_Messages[2]);
    EXPECT_EQ(box->m_MessageImage->sprite, assets().graphics.m_Graphics[1]);
    // In this box "yes" leads to the shop instead of paying. The whole screen list is compared, so
    // neither the box nor the options screen may stay open beneath it.
    Click("yes");
    EXPECT_EQ(Screens(), std::vector<std::string>{"CoinShopUI"});
    EXPECT_EQ(assets().storage.Coins, price - 1);
    EXPECT_FALSE(Ball1Owned());
    EXPECT_EQ(assets().gameplay.m_BallNum, 0);
}

// The boundary of the balance check: price coins against a cost of price must pass and leave
// exactly 0.
TEST_F(Purchase, ExactlyEnoughBuysSelectsAndKeepsTheBallAcrossARestart) {
    OpenOnBall1(0);
    assets().storage.Coins = price;
    Click("BtnPurchase_ball");
    UIMessage_A* box = Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->m_MessageType, 5);
    engine::GameObject* root = &box->gameObject();
    EXPECT_EQ(UISystem::FindText(root, "main-txt")->text, assets().contents.m_Balls[1]->m_TitleFarsi);
    EXPECT_EQ(UISystem::FindText(root, "CoinCount")->text, std::to_string(price));
    EXPECT_TRUE(UISystem::FindImage(root, "CoinAmountObj")->gameObject().activeSelf());
    EXPECT_EQ(UISystem::FindImage(root, "MessageImageUnlockItems")->sprite,
              assets().contents.m_Balls[1]->m_Icon);
    EXPECT_FALSE(Ball1Owned()) << "nothing is paid before yes";

    Click("yes");
    EXPECT_EQ(assets().storage.Coins, 0);
    EXPECT_TRUE(Ball1Owned());
    EXPECT_EQ(assets().gameplay.m_BallNum, 1);
    EXPECT_FALSE(m->m_BallTempLocked);
    EXPECT_FALSE(m->m_BtnBallActivation->gameObject().activeSelf());
    // The coin label is read a frame later, so it need not change in the same step as the payment.
    Frames(1);
    EXPECT_EQ(m->m_CoinText->text, "0");

    // After the restart everything is read through assets() again, not through m or box, which
    // were taken from the run before.
    Restart();
    EXPECT_TRUE(Ball1Owned());
    EXPECT_EQ(assets().storage.Coins, 0);
}

// The balance covers three balls on purpose. With just one price in hand the balance check alone
// would stop a second payment; here paying twice would leave price coins instead of 2 * price.
TEST_F(Purchase, TwoQuickTapsAndTwoYesesPayOnce) {
    OpenOnBall1(0);
    assets().storage.Coins = 3 * price;
    Click("BtnPurchase_ball");
    Click("BtnPurchase_ball");
    EXPECT_EQ(BoxesOpen(), 1);
    // Both answers land in the same frame, as two quick taps would.
    UI::ClickButtonPath("yes");
    UI::ClickButtonPath("yes");
    Frames(1);
    EXPECT_EQ(assets().storage.Coins, 2 * price);
    EXPECT_TRUE(Ball1Owned());
    Click("BtnPurchase_ball");  // the buy button is gone with the lock
    EXPECT_EQ(BoxesOpen(), 0);
    EXPECT_EQ(assets().storage.Coins, 2 * price);
}

TEST_F(Purchase, YesChecksTheBalanceAndOwnershipAgain) {
    struct Case {
        const char* what;
        std::function<void(Purchase&)> meanwhile;  // between the question and the answer
        // Negative stands for price - 1, anything else for an untouched price. The 0 in the second
        // case therefore expects a balance of price, not of 0.
        int coinsAfter;
        bool notEnoughBox;
    };
    const Case cases[] = {
        {"coins spent meanwhile", [](Purchase& p) { p.assets().storage.Coins = p.price - 1; }, -1, true},
        {"ball owned meanwhile", [](Purchase& p) { p.assets().contents.m_Balls[1]->m_Unlocked = true; }, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Locks the ball again so that every case starts from an item that can be bought, whatever
        // the case before did to it.
        assets().contents.m_Balls[1]->m_Unlocked = false;
        // Exactly the price is in hand when the question is asked, so the purchase box comes up
        // and the change made meanwhile is what alters the outcome of "yes".
        OpenOnBall1(price);
        Click("BtnPurchase_ball");
        ASSERT_TRUE(Box());
        c.meanwhile(*this);
        Click("yes");
        const int expected = c.coinsAfter < 0 ? price - 1 : price;
        EXPECT_EQ(assets().storage.Coins, expected) << "never paid, never below 0";
        EXPECT_EQ(Box() != nullptr, c.notEnoughBox);
        if (c.notEnoughBox) {
            EXPECT_FALSE(Ball1Owned());
            EXPECT_EQ(Box()->m_MessageText->text, assets().texts.m_Messages[2]);
        } else {
            EXPECT_EQ(assets().gameplay.m_BallNum, 1) << "the owned ball is selected";
        }
    }
}

TEST_F(Purchase, EveryKindIsBoughtAndKeptAcrossARestart) {
    struct Case {
        // Two names are needed because the buttons of one kind can differ: stadiums are browsed
        // with BtnNext_court but bought with BtnPurchase_field.
        const char* browse;
        const char* buy;
    };
    auto& c = assets().contents;
    // The sum of the three prices, so an end balance of 0 shows that each was paid once. A double
    // charge would leave too little for a later item.
    const int total =
        c.m_Balls[1]->m_PriceInCoin + c.m_Stadiums[1]->m_PriceInCoin + c.m_Floors[1]->m_PriceInCoin;
    assets().storage.Coins = total;
    OpenAlone("MatchOptionsMenuUI");
    for (Case k : {Case{"ball", "ball"}, Case{"court", "field"}, Case{"floor", "floor"}}) {
        Click(std::string("BtnNext_") + k.browse);
        Click(std::string("BtnPurchase_") + k.buy);
        Click("yes");
    }
    EXPECT_EQ(assets().storage.Coins, 0);
    EXPECT_EQ(assets().gameplay.m_BallNum, 1);
    EXPECT_EQ(assets().gameplay.m_FieldNum, 1);
    EXPECT_EQ(assets().gameplay.m_FloorNum, 1);
    Restart();
    // Fetched anew instead of reusing c, which refers to the contents as they were before the
    // restart.
    auto& after = assets().contents;
    EXPECT_TRUE(after.m_Balls[1]->m_Unlocked);
    EXPECT_TRUE(after.m_Stadiums[1]->m_Unlocked);
    EXPECT_TRUE(after.m_Floors[1]->m_Unlocked);
}

}  // namespace
}  // namespace setuptest
