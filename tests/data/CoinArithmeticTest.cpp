// Coin sums at the edges of the balance's range.
#include <gtest/gtest.h>

#include <limits>

#include "data/CoinArithmetic.h"

using namespace ScriptableObjects;

// Runs tables of balances and amounts through CoinsAfter, which returns the new balance, and
// TrySpendCoins, which changes the balance passed to it and returns whether the price was paid.
// Amounts are 64-bit and run to both ends of that type, so a sum that wrapped instead of clamping
// would miss its row: M plus kHuge must give M, and 0 minus kHuge must give 0.
TEST(CoinArithmetic, SumsStayWithinZeroAndTheLargestBalance) {
    constexpr int32_t M = kMaxCoins;
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    struct Case {
        int32_t balance;
        int64_t amount;
        int32_t expected;
    } cases[] = {
        {0, 50, 50},
        {100, -30, 70},
        {M, 50, M},
        {M - 50, 50, M},
        {M - 50, 51, M},
        {M - 49, 50, M},
        {M - 51, 50, M - 1},
        {M, 0, M},
        {M, -1, M - 1},
        {M, kHuge, M},
        {0, -kHuge, 0},
        {10, -11, 0},
        {-5, 20, 20},  // a negative balance counts as 0
        {std::numeric_limits<int32_t>::min(), 50, 50},
        {std::numeric_limits<int32_t>::min(), -kHuge, 0},
        {5, std::numeric_limits<int64_t>::min(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoinsAfter(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
}

TEST(CoinArithmetic, SpendingTakesOnlyWhatTheBalanceCovers) {
    struct Case {
        int32_t balance, price;
        bool spent;
        int32_t after;
    } cases[] = {
        {100, 100, true, 0},   {100, 101, false, 100}, {kMaxCoins, kMaxCoins, true, 0},
        {100, -5, false, 100},  // a negative price would pay the user
        {-10, 0, false, -10},  {0, 0, true, 0},
    };
    for (const Case& c : cases) {
        // TrySpendCoins writes to its first argument, so each row works on a copy.
        int32_t b = c.balance;
        EXPECT_EQ(TrySpendCoins(b, c.price), c.spent) << c.balance << " - " << c.price;
        EXPECT_EQ(b, c.after) << c.balance << " - " << c.price;
    }
}
