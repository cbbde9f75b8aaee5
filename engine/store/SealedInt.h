#pragma once
// Tamper evidence for an integer kept in plain sight in a KeyValueStore.
//
// Next to the plain value under key, Seal() keeps key + "Check" (a hash of the
// value and a per-install salt) and key + "Sealed" (the value masked with the
// salt); the salt lives under key + "Salt". There is no secret: the scheme only
// notices a value edited from outside without this code, and keeps enough to
// give back the last value that was sealed.
#include <cstdint>
#include <string>

namespace engine {

class KeyValueStore;

struct SealedReading {
    enum class Status {
        Absent,     // no value stored: value is 0
        Unsealed,   // a value but no seal at all (written before sealing existed): value as stored
        Intact,     // the value matches its seal
        Unchecked,  // a row of the seal is missing or damaged, so nothing says the value
                    // was edited: value as stored
        Restored,   // the value was edited; value is the last sealed one
        Broken      // value and seal disagree and nothing can be recovered: value as stored
    };
    Status status = Status::Absent;
    int32_t value = 0;
};

class SealedInt {
public:
    // Writes value under key with its seal (the store's salt is made on first use).
    static void Seal(KeyValueStore& store, const std::string& key, int32_t value);
    static SealedReading Read(const KeyValueStore& store, const std::string& key);
    // The check value of value under salt (exposed for tests and tools).
    static int32_t Check(int32_t salt, int32_t value);
};

}  // namespace engine
