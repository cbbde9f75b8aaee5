#pragma once
// One stored value: the store keeps integers, floats and strings apart.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;
using StoreValues = std::map<std::string, StoreValue>;

// A stored value as a log line names it: "an integer (5)", "a real (1.5)",
// "a text ('500')"; a long text is cut short.
std::string DescribeStoreValue(const StoreValue& value);

}  // namespace engine
