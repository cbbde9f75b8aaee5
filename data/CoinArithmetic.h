#pragma once
// Every change of the coin balance goes through here: a balance never wraps
// past the largest int32 (it stops there) and never goes below 0.
#include <cstdint>
#include <limits>

namespace ScriptableObjects {

constexpr int32_t kMaxCoins = std::numeric_limits<int32_t>::max();

// The balance after adding amount (negative for a charge), held within 0..kMaxCoins.
// A negative balance counts as 0, as the store would save it.
constexpr int32_t CoinsAfter(int32_t balance, int64_t amount) {
    const int64_t base = balance < 0 ? 0 : balance;
    // amount may itself be near the int64 limits: clamp it before adding.
    const int64_t step = amount > kMaxCoins             ? kMaxCoins
                         : amount < -int64_t{kMaxCoins} ? -int64_t{kMaxCoins}
                                                        : amount;
    const int64_t sum = base + step;
    return static_cast<int32_t>(sum < 0 ? 0 : sum > kMaxCoins ? kMaxCoins : sum);
}

// Takes price from balance when the balance covers it; false, balance untouched, otherwise
// (also for a negative price, which would be a payment in disguise).
constexpr bool TrySpendCoins(int32_t& balance, int32_t price) {
    if (price < 0 || balance < price) return false;
    balance -= price;
    return true;
}

}  // namespace ScriptableObjects
