#pragma once
// The numbered pictures that screens pass to message boxes.
#include <array>
#include <string>
#include <vector>

class UIGraphicContents {
public:
    // By picture number: sprite names the renderer builds; unused numbers hold "".
    std::vector<std::string> m_Graphics;

    // Every picture number a screen shows. Content must name a sprite for each.
    static constexpr std::array<int, 9> kUsedGraphics = {0, 1, 3, 4, 5, 6, 7, 11, 27};
};
