#pragma once
// The numbered message texts that screens pass to message boxes.
#include <array>
#include <string>
#include <vector>

class UITextContents {
public:
    // By message number, in display form; numbers no screen uses hold "".
    std::vector<std::string> m_Messages;

    // Every message number a screen shows. Content must give a text for each;
    // a screen that starts showing a new number adds it here.
    static constexpr std::array<int, 13> kUsedMessages = {0, 1, 2, 4, 5, 17, 25, 26, 35, 42, 76, 89, 90};
};
