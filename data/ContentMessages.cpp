// Reads messages.json: numbered texts and pictures, each an object keyed by number.
#include "data/ContentReaders.h"

namespace ScriptableObjects::content {

namespace {

// Keeps numbers (and so the vectors indexed by them) small.
constexpr int kMaxNumber = 999;

int ParseNumber(ObjectReader& list, const std::string& key) {
    // Plain decimal without leading zeros, so that "7" and "07" cannot both be given.
    const bool digits = !key.empty() && key.size() <= 3 &&
                        key.find_first_not_of("0123456789") == std::string::npos &&
                        (key.size() == 1 || key[0] != '0');
    if (!digits) list.Fail(key, "expected a number from 0 to " + std::to_string(kMaxNumber) + " as the key");
    return std::stoi(key);
}

// Reads {"<n>": "<value>", ...} into a vector indexed by n; gaps stay "".
template <typename Convert>
std::vector<std::string> ReadNumbered(ObjectReader& root, const std::string& key, Convert&& convert) {
    ObjectReader list = root.Object(key);
    std::vector<std::string> out;
    for (const auto& entry : root.Value(key).items()) {
        const std::string number = entry.key();
        const int n = ParseNumber(list, number);
        if (out.size() <= size_t(n)) out.resize(n + 1);
        out[n] = convert(list, number);
    }
    return out;
}

template <size_t N>
void RequireUsed(ObjectReader& root, const std::string& key, std::vector<std::string>& list,
                 const std::array<int, N>& used, const char* noun) {
    for (int n : used) {
        if (list.size() <= size_t(n) || list[n].empty())
            root.Fail(key, "no " + std::string(noun) + " " + std::to_string(n) + ", which the game shows");
    }
}

}  // namespace

void ReadMessages(const ContentFile& file, UITextContents& texts, UIGraphicContents& graphics) {
    ObjectReader root(file, file.root, "");
    texts.m_Messages = ReadNumbered(
        root, "m_Messages", [](ObjectReader& list, const std::string& n) { return list.DisplayText(n); });
    graphics.m_Graphics = ReadNumbered(
        root, "m_Graphics", [](ObjectReader& list, const std::string& n) { return list.NonEmptyString(n); });
    RequireUsed(root, "m_Messages", texts.m_Messages, UITextContents::kUsedMessages, "text for message");
    RequireUsed(root, "m_Graphics", graphics.m_Graphics, UIGraphicContents::kUsedGraphics, "picture");
    root.Finish();
}

}  // namespace ScriptableObjects::content
