#pragma once
// The touch controls' sizes on the glass. content/touch.json gives them in
// millimetres; the display's density (dots an inch, as the system reports it)
// turns them into canvas units for the screen at hand, so that a button is as
// large under the thumb on every phone. All of them shrink alike when the
// screen is too small to hold them.
#include <array>
#include <string>

#include "engine/core/Math.h"

struct TouchSizes {  // millimetres, except where said
    float buttonDiameter = 12;
    float buttonGap = 3;
    float stickDiameter = 22;
    float knobDiameter = 10;
    float edgeMargin = 4;              // from the screen's edges
    float assumedDpi = 160;            // a display that does not say how dense it is
    float largestHeightShare = 0.55f;  // of the screen's height, for the buttons together
};

struct TouchLayout {  // canvas units
    float buttonDiameter = 0;
    std::array<engine::Vector2, 4> buttonCentres{};  // buttons A to D, from the bottom-right corner
    float stickDiameter = 0;
    float knobDiameter = 0;
    engine::Vector2 stickRest;  // the stick's resting centre, from the bottom-left corner
    float dpi = 0;              // the density used
    bool dpiReported = false;   // false: the display did not say (or said something unbelievable)
    float scale = 1;            // below 1 when the controls were shrunk to fit
};

// Densities outside this range are taken as not reported.
constexpr float kLeastBelievableDpi = 50, kMostBelievableDpi = 1500;

TouchLayout LayoutTouchControls(const TouchSizes& sizes, engine::Vector2 screenPixels, float reportedDpi);

// "touch controls: 12 mm buttons at 400 dpi (the display's)" and the like.
std::string DescribeTouchLayout(const TouchSizes& sizes, const TouchLayout& layout);

// Reads `dir`/touch.json; throws ScriptableObjects::ContentError naming the fault.
TouchSizes LoadTouchSizes(const std::string& dir);
