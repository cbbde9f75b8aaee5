/*
 * Makes damaged inputs for the fuzz targets, either by editing raw text or by editing a parsed
 * JSON tree. MutateBytes splices in tokens from CommonTokens or the caller's dictionary;
 * MutateJson picks spots with RandomNode and fills many of them from EdgeValue. Choices are drawn
 * through Below and OneIn, so adding, removing or reordering a draw changes what a given seed
 * produces. Text edits may leave something that no longer parses, while tree edits keep a
 * well-formed tree and so get further into a loader.
 */
#include "fuzz/Mutator.h"

namespace toop::fuzz {

using nlohmann::json;

// The order matters: EdgeNumberText takes the first 18 entries as the numeric ones, so a new
// number must go among them and the count there must grow. The list is built once, and callers may
// keep the reference. The zero byte is built with an explicit length because a plain literal would
// end at it and give an empty string.
const std::vector<std::string>& CommonTokens() {
    static const std::vector<std::string> tokens = {"0",
                                                    "-1",
                                                    "1e400",
                                                    "-1e400",
                                                    "1e39",
                                                    "1e308",
                                                    "nan",
                                                    "inf",
                                                    "-inf",
                                                    "0x10",
                                                    "2147483647",
                                                    "2147483648",
                                                    "-2147483649",
                                                    "4294967297",
                                                    "99999999999999999999999",
                                                    "1.5",
                                                    ".5",
                                                    "-0",
                                                    "\"",
                                                    "\\",
                                                    "{",
                                                    "}",
                                                    "[",
                                                    "]",
                                                    ",",
                                                    ":",
                                                    "//",
                                                    "/*",
                                                    "*/",
                                                    "\n",
                                                    "\r\n",
                                                    "\t",
                                                    " ",
                                                    "#",
                                                    "\xff",
                                                    "\xfe",
                                                    "\xc0\xaf",
                                                    "\xed\xa0\x80",
                                                    "\xe2\x82",
                                                    "\xef\xbb\xbf",
                                                    std::string(1, '\0'),
                                                    "\xd8\xa7\xd9\x84",
                                                    "\xef\xba\x8d",
                                                    "null",
                                                    "true",
                                                    "false",
                                                    "\"\"",
                                                    "[]",
                                                    "{}",
                                                    "\\u0000",
                                                    "\\ud800"};
    return tokens;
}

std::string Mutator::EdgeNumberText() {
    const auto& t = CommonTokens();
    // Indexes 0 to 17 run from "0" to "-0"; index 18 is already the quote mark.
    return t[Below(18)];  // the numeric ones come first
}

// Mixes numbers around the 32-bit limits, very large and very small ones, wrong types, empty
// containers and long strings. The draw is 0 to 21, so `default` is reached by 21 alone and gives
// 0 down to -4.
json Mutator::EdgeValue() {
    switch (Below(22)) {
        case 0:
            return 0;
        case 1:
            return -1;
        case 2:
            return 1;
        case 3:
            return 2147483647;
        case 4:
            return 2147483648LL;
        case 5:
            return -2147483649LL;
        case 6:
            return 1e308;
        case 7:
            return -1e-308;
        case 8:
            return 0.5;
        case 9:
            return 1e39;
        case 10:
            return "";
        case 11:
            return "NoSuchThing";
        case 12:
            // Between 1000 and 5999 characters long.
            return std::string(1000 + Below(5000), 'x');
        case 13:
            return nullptr;
        case 14:
            return true;
        case 15:
            return json::array();
        case 16:
            return json::object();
        case 17:
            return std::string("\xef\xba\x8d\xef\xbb\xae");  // presentation forms
        case 18:
            return static_cast<int>(Below(20));
        case 19:
            return json::array({0, 1, 2, 3});
        case 20:
            return std::string("#12345G");
        default:
            return -static_cast<int>(Below(5));
    }
}

// Makes between one and `edits` changes, each on the result of the one before: with 6, one to six.
// The string is taken by value, so the caller's original stays usable for the next input.
std::string Mutator::MutateBytes(std::string s, const std::vector<std::string>& dictionary, int edits) {
    const int n = 1 + static_cast<int>(Below(static_cast<size_t>(edits)));
    for (int e = 0; e < n; ++e) {
        // May equal the size, which lets insertions land at the very end; the cases that change a
        // byte in place have to rule that position out.
        const size_t at = Below(s.size() + 1);
        switch (Below(8)) {
            case 0:
                if (!s.empty() && at < s.size()) s[at] = static_cast<char>(s[at] ^ (1 << Below(8)));
                break;
            case 1:
                if (!s.empty() && at < s.size()) s[at] = static_cast<char>(Below(256));
                break;
            case 2:
                s.insert(at, std::string(1 + Below(4), static_cast<char>(Below(256))));
                break;
            case 3:
                // At most 64 bytes go, and fewer near the end. At the end itself the count is 1
                // and erase removes nothing.
                s.erase(at, 1 + Below(std::min<size_t>(64, s.size() - std::min(at, s.size()) + 1)));
                break;
            case 4: {  // copy a piece elsewhere
                if (s.empty()) break;
                // The length is capped by what follows `from`, and by 256. With 10 bytes and
                // `from` at 7, the piece is 1 to 3 bytes long.
                const size_t from = Below(s.size()), len = 1 + Below(std::min<size_t>(256, s.size() - from));
                s.insert(at, s.substr(from, len));
                break;
            }
            case 5:
            case 6: {
                // With an empty dictionary the common tokens are the only pool and OneIn is not
                // drawn; otherwise each pool is used about half the time.
                const auto& pool = dictionary.empty() || OneIn(2) ? CommonTokens() : dictionary;
                s.insert(at, pool[Below(pool.size())]);
                break;
            }
            default: {  // replace a run of digits or a word by a token
                const auto& pool = dictionary.empty() || OneIn(2) ? CommonTokens() : dictionary;
                // The span is 1 to 12 bytes, picked without looking at what it holds. With 10
                // bytes and `at` 7, a draw of 5 gives min(10, 13) = 10, so 3 bytes are replaced;
                // with `at` at the end the token is appended.
                const size_t end = std::min(s.size(), at + 1 + Below(12));
                s.replace(at, end - at, pool[Below(pool.size())]);
                break;
            }
        }
    }
    if (s.size() > (4u << 20)) s.resize(4u << 20);  // keep the inputs small enough to try many
    return s;
}

// Walks down one to six levels at random, stopping early at a plain value or an empty container.
// The root comes back only when it is one of those, and then `parent` is null. Only the output
// that fits the parent's type is current: `key` for an object, `index` for an array; the other may
// be left from a higher level.
json* Mutator::RandomNode(json& root, json** parent, std::string* key, size_t* index) {
    json* node = &root;
    *parent = nullptr;
    const size_t depth = 1 + Below(6);
    for (size_t d = 0; d < depth; ++d) {
        if (node->is_object() && !node->empty()) {
            auto it = node->begin();
            std::advance(it, static_cast<long>(Below(node->size())));
            *parent = node;
            *key = it.key();
            node = &it.value();
        } else if (node->is_array() && !node->empty()) {
            *parent = node;
            *index = Below(node->size());
            node = &(*node)[*index];
        } else {
            break;
        }
    }
    return node;
}

void Mutator::MutateJson(json& root, int edits) {
    const int n = 1 + static_cast<int>(Below(static_cast<size_t>(edits)));
    for (int e = 0; e < n; ++e) {
        json* parent = nullptr;
        std::string key;
        size_t index = 0;
        // Picked afresh for every edit, because the previous one may have erased or replaced what
        // the old pointers referred to.
        json* node = RandomNode(root, &parent, &key, &index);
        switch (Below(7)) {
            case 0:
            case 1:
                *node = EdgeValue();
                break;
            // Without a parent the node is the root, which is kept.
            case 2:  // remove it
                if (parent && parent->is_object())
                    parent->erase(key);
                else if (parent && parent->is_array())
                    parent->erase(index);
                break;
            // An array gets a copy at its end. In an object the copy goes under the key with "x"
            // added, "price" to "pricex", or under the same key, which changes nothing.
            case 3:  // one more of it
                if (parent && parent->is_array())
                    parent->push_back(*node);
                else if (parent && parent->is_object())
                    (*parent)[key + (OneIn(2) ? "x" : "")] = *node;
                break;
            case 4: {  // a value from elsewhere in the tree
                json* otherParent = nullptr;
                std::string otherKey;
                size_t otherIndex = 0;
                // Copied out before the target is chosen, since the target may contain the source
                // or lie inside it. The target is a new pick, not the node found above.
                json copy = *RandomNode(root, &otherParent, &otherKey, &otherIndex);
                *RandomNode(root, &parent, &key, &index) = std::move(copy);
                break;
            }
            case 5:  // cut an array short
                // The draw is the number of elements kept, 0 to size - 1, so at least one goes: a
                // draw of 1 on four elements keeps the first.
                if (node->is_array() && !node->empty())
                    node->erase(node->begin() + static_cast<long>(Below(node->size())), node->end());
                break;
            default:  // a number nudged by one, or a string by a letter
                // Fractions, booleans, nulls and containers have no nudge of their own and get an
                // edge value instead.
                if (node->is_number_integer())
                    *node = node->get<int64_t>() + (OneIn(2) ? 1 : -1);
                else if (node->is_string())
                    *node = node->get<std::string>() + "9";
                else
                    *node = EdgeValue();
                break;
        }
    }
}

}  // namespace toop::fuzz
