#pragma once
// A seeded mutator of test inputs: byte edits (flips, inserts, deletes,
// copies), tokens that have broken loaders before, and edits of JSON trees.
// Same seed, same inputs: a finding is reproduced with the seed it names.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace toop::fuzz {

class Mutator {
public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}

    // 1 to `edits` byte-level edits of text, tokens from `dictionary` among them.
    std::string MutateBytes(std::string text, const std::vector<std::string>& dictionary, int edits = 4);
    // 1 to `edits` edits of the tree: values replaced, removed, copied, reordered.
    void MutateJson(nlohmann::json& root, int edits = 3);

    // A whole number in [0, n).
    size_t Below(size_t n) { return n ? rng_.NextU32() % n : 0; }
    bool OneIn(unsigned n) { return Below(n) == 0; }
    // A value that tends to sit at an edge: extremes, zero, signs, odd types.
    nlohmann::json EdgeValue();
    std::string EdgeNumberText();

private:
    nlohmann::json* RandomNode(nlohmann::json& root, nlohmann::json** parent, std::string* key,
                               size_t* index);

    engine::Random rng_;
};

// Tokens every text target mixes in.
const std::vector<std::string>& CommonTokens();

}  // namespace toop::fuzz
