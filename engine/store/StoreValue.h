#pragma once
// One stored value: the store keeps integers, floats and strings apart.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;
using StoreValues = std::map<std::string, StoreValue>;

}  // namespace engine
