/*
 * Checks an integer stored with companion rows that let a later read judge whether it was changed
 * without sealing. Seal writes the value under its own key, and the salt, check and sealed copy
 * under the same key with a suffix. The tests then alter or delete single rows through the plain
 * store calls, and Read weighs what is left to return a status and the value to use.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SealedInt.h"

using engine::KeyValueStore;
using engine::SealedInt;
using Status = engine::SealedReading::Status;

namespace {

// An unopened store works in memory, which is all the seal needs.
TEST(StoreSealedInt, ReadingTellsAnOutsideEditFromALegitimateValue) {
    // Each write function leaves the store in one state, and status and value are what Read must
    // make of it.
    struct Case {
        const char* name;
        std::function<void(KeyValueStore&)> write;
        Status status;
        int32_t value;
    } cases[] = {
        {"nothing stored", [](KeyValueStore&) {}, Status::Absent, 0},
        {"written before sealing existed", [](KeyValueStore& s) { s.SetInt("Coins", 50); }, Status::Unsealed,
         50},
        {"sealed", [](KeyValueStore& s) { SealedInt::Seal(s, "Coins", 50); }, Status::Intact, 50},
        {"sealed zero", [](KeyValueStore& s) { SealedInt::Seal(s, "Coins", 0); }, Status::Intact, 0},
        {"sealed twice",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             SealedInt::Seal(s, "Coins", 70);
         },
         Status::Intact, 70},
        {"value edited",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             // Writing past Seal leaves the companion rows at 50, so Read can return 50 in place
             // of 99999.
             s.SetInt("Coins", 99999);
         },
         Status::Restored, 50},
        {"value made a string",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             s.SetString("Coins", "x");
         },
         Status::Restored, 50},
        {"value and check edited",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             s.SetInt("Coins", 99999);
             // With the check overwritten as well, the sealed copy can no longer be confirmed, so
             // the stored 99999 is returned but marked Broken.
             s.SetInt("CoinsCheck", 12345);
         },
         Status::Broken, 99999},
        // A damaged or missing row of the seal is not an edit: the value stands.
        {"salt removed",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             s.DeleteKey("CoinsSalt");
         },
         Status::Unchecked, 50},
        {"salt made a string",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             s.SetString("CoinsSalt", "pepper");
         },
         Status::Unchecked, 50},
        {"check removed",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             s.DeleteKey("CoinsCheck");
         },
         Status::Unchecked, 50},
        {"check made a float",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             s.SetFloat("CoinsCheck", 1.5f);
         },
         Status::Unchecked, 50},
        {"check changed, value and sealed copy agree",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             // Flipping the lowest bit gives an integer that is sure to differ from the right
             // check. Value and sealed copy still agree on 50, so this counts as a damaged check
             // and not as a changed value.
             s.SetInt("CoinsCheck", s.GetInt("CoinsCheck") ^ 1);
         },
         Status::Unchecked, 50},
        {"sealed copy removed",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             // The check alone is enough to confirm the value; the copy matters only when the
             // value fails.
             s.DeleteKey("CoinsSealed");
         },
         Status::Intact, 50},
        {"value edited and sealed copy removed",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             s.DeleteKey("CoinsSealed");
             // The check rejects 99999 and there is no copy left to restore from, so the result is
             // Broken, not Restored.
             s.SetInt("Coins", 99999);
         },
         Status::Broken, 99999},
        {"value made a string and check removed",
         [](KeyValueStore& s) {
             SealedInt::Seal(s, "Coins", 50);
             s.SetString("Coins", "x");
             // The copy still holds 50, but no check is left to confirm it and the value is not an
             // integer, so Read gives 0.
             s.DeleteKey("CoinsCheck");
         },
         Status::Broken, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps companion rows from leaking into the next.
        KeyValueStore store;
        c.write(store);
        engine::SealedReading r = SealedInt::Read(store, "Coins");
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.value, c.value);
    }
}

TEST(StoreSealedInt, ADamagedSaltIsMadeAgainAtTheNextSeal) {
    KeyValueStore store;
    SealedInt::Seal(store, "Coins", 10);
    store.SetString("CoinsSalt", "pepper");
    SealedInt::Seal(store, "Coins", 20);
    // GetInt returns its default when the row is not an integer. Two different defaults can give
    // equal results only if a real integer is stored.
    EXPECT_EQ(store.GetInt("CoinsSalt", 0), store.GetInt("CoinsSalt", 1)) << "an integer again";
    EXPECT_EQ(SealedInt::Read(store, "Coins").status, Status::Intact);
}

TEST(StoreSealedInt, SaltIsMadeOncePerStoreAndDiffersBetweenStores) {
    KeyValueStore a, b;
    SealedInt::Seal(a, "Coins", 10);
    const int32_t salt = a.GetInt("CoinsSalt");
    SealedInt::Seal(a, "Coins", 20);
    // Sealing again must reuse the salt, even though the value went from 10 to 20.
    EXPECT_EQ(a.GetInt("CoinsSalt"), salt);
    SealedInt::Seal(b, "Coins", 20);
    // Two installs do not share check values for the same balance.
    EXPECT_NE(b.GetInt("CoinsSalt"), salt);
    // Both stores hold 20 by now, so the difference in the checks comes from the salts.
    EXPECT_NE(b.GetInt("CoinsCheck"), a.GetInt("CoinsCheck"));
    // The plain value stays readable as a plain integer.
    EXPECT_EQ(a.GetInt("Coins"), 20);
}

}  // namespace
