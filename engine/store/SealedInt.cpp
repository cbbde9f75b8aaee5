#include "engine/store/SealedInt.h"

#include <optional>
#include <random>

#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t Mask(int32_t salt) {
    return static_cast<int32_t>(static_cast<uint32_t>(Mix(static_cast<uint32_t>(salt) ^ (0x5EA1ull << 32))));
}

// The key's value when it holds an integer (a row of another type is damage).
std::optional<int32_t> IntAt(const KeyValueStore& store, const std::string& key) {
    const int32_t a = store.GetInt(key, 0), b = store.GetInt(key, 1);
    if (a != b) return std::nullopt;
    return a;
}

}  // namespace

int32_t SealedInt::Check(int32_t salt, int32_t value) {
    uint64_t z = (static_cast<uint64_t>(static_cast<uint32_t>(salt)) << 32) | static_cast<uint32_t>(value);
    return static_cast<int32_t>(static_cast<uint32_t>(Mix(Mix(z))));
}

void SealedInt::Seal(KeyValueStore& store, const std::string& key, int32_t value) {
    const std::string saltKey = key + "Salt";
    if (!IntAt(store, saltKey)) {
        // Made once per install. Drawn from the device rather than the game's
        // seeded generator, so that it never shifts the sequence a seeded run
        // depends on; its value has no effect on play.
        Random fresh((static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
        store.SetInt(saltKey, static_cast<int32_t>(fresh.NextU32()));
    }
    int32_t salt = store.GetInt(saltKey);
    store.SetInt(key, value);
    store.SetInt(key + "Check", Check(salt, value));
    store.SetInt(key + "Sealed", value ^ Mask(salt));
}

SealedReading SealedInt::Read(const KeyValueStore& store, const std::string& key) {
    SealedReading r;
    const std::string saltKey = key + "Salt", checkKey = key + "Check", sealedKey = key + "Sealed";
    if (!store.HasKey(key)) return r;
    const std::optional<int32_t> value = IntAt(store, key);
    r.value = value.value_or(0);
    if (!store.HasKey(saltKey) && !store.HasKey(checkKey) && !store.HasKey(sealedKey)) {
        r.status = SealedReading::Status::Unsealed;
        return r;
    }
    const std::optional<int32_t> salt = IntAt(store, saltKey), check = IntAt(store, checkKey);
    if (salt && check && value && Check(*salt, *value) == *check) {
        r.status = SealedReading::Status::Intact;
        return r;
    }
    // A missing or damaged salt or check row is damage, not an edit: there is
    // nothing to hold the value against, so the value stands.
    if (!salt || !check) {
        r.status = value ? SealedReading::Status::Unchecked : SealedReading::Status::Broken;
        return r;
    }
    const std::optional<int32_t> sealedRow = IntAt(store, sealedKey);
    const std::optional<int32_t> sealed =
        sealedRow ? std::optional<int32_t>(*sealedRow ^ Mask(*salt)) : std::nullopt;
    if (sealed && Check(*salt, *sealed) == *check) {
        r.status = SealedReading::Status::Restored;  // the value was changed behind the game's back
        r.value = *sealed;
        return r;
    }
    // The value and its sealed copy agree: it is the check row that changed.
    r.status = value && sealed && *sealed == *value ? SealedReading::Status::Unchecked
                                                    : SealedReading::Status::Broken;
    return r;
}

}  // namespace engine
