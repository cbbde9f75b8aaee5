/*
 * Turns the touch controls' sizes from millimetres into canvas units for one screen.
 * LoadTouchSizes supplies the sizes and LayoutTouchControls computes the layout from them.
 * DescribeTouchLayout needs the same sizes along with that layout, because it reports millimetres
 * and the layout holds canvas units.
 */
#include "teams/TouchLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/ContentJson.h"
#include "engine/ui/Canvas.h"

using engine::Vector2;

TouchLayout LayoutTouchControls(const TouchSizes& s, Vector2 screen, float reportedDpi) {
    TouchLayout l;
    // A density of 0 or NaN fails these comparisons too, so the assumed density takes over.
    l.dpiReported = reportedDpi >= kLeastBelievableDpi && reportedDpi <= kMostBelievableDpi;
    l.dpi = l.dpiReported ? reportedDpi : s.assumedDpi;
    const float height = std::max(screen.y, 1.0f), width = std::max(screen.x, 1.0f);
    const float pixelsPerMm = l.dpi / 25.4f;
    const float screenMmHigh = height / pixelsPerMm, screenMmWide = width / pixelsPerMm;
    // The buttons stand in two staggered columns in the bottom-right corner.
    const float pitch = s.buttonDiameter + s.buttonGap;
    // The highest button's centre lies 1.4 pitches above the lowest one's, so the default sizes
    // need 4 + 12 + 1.4 * 15 = 37 mm. A screen 720 pixels high at 400 dpi measures 45.7 mm; its
    // 0.55 share is 25.1 mm, giving a scale of 0.68.
    const float clusterHigh = s.edgeMargin + s.buttonDiameter + 1.4f * pitch;
    const float clusterWide = s.edgeMargin + s.buttonDiameter + pitch;
    const float stickHigh = 2 * s.edgeMargin + s.stickDiameter;
    // They stay off the stick's part (the left 60 % of the screen) and leave
    // the top of the screen to the scoreboard.
    l.scale = std::min({1.0f, s.largestHeightShare * screenMmHigh / clusterHigh,
                        0.38f * screenMmWide / clusterWide, s.largestHeightShare * screenMmHigh / stickHigh});
    const float units = pixelsPerMm * l.scale * engine::Canvas::kReferenceHeight / height;  // a millimetre
    l.buttonDiameter = s.buttonDiameter * units;
    const float c = (s.edgeMargin + s.buttonDiameter / 2) * units, p = pitch * units;
    // x is negative because it runs left from the right edge. With default sizes at full scale, c
    // is 10 mm and p is 15 mm, which puts the centres at (-25, 16), (-10, 25), (-10, 10) and (-25,
    // 31) mm before conversion.
    l.buttonCentres = {Vector2{-(c + p), c + 0.4f * p}, Vector2{-c, c + p}, Vector2{-c, c},
                       Vector2{-(c + p), c + 1.4f * p}};
    l.stickDiameter = s.stickDiameter * units;
    l.knobDiameter = s.knobDiameter * units;
    const float rest = (2 * s.edgeMargin + s.stickDiameter / 2) * units;
    l.stickRest = {rest, rest};
    return l;
}

std::string DescribeTouchLayout(const TouchSizes& s, const TouchLayout& l) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "touch controls: %.3g mm buttons, a %.3g mm stick at %.0f dpi (%s)",
                  s.buttonDiameter * l.scale, s.stickDiameter * l.scale, l.dpi,
                  l.dpiReported ? "the display's" : "assumed: the display does not say");
    std::string out = buf;
    if (l.scale < 1)
        out += ", shrunk to " + std::to_string(static_cast<int>(std::lround(l.scale * 100))) +
               " % to fit the screen";
    return out;
}

TouchSizes LoadTouchSizes(const std::string& dir) {
    using namespace ScriptableObjects::content;
    const ContentFile file = ReadContentFile(dir, "touch.json");
    ObjectReader r(file, file.root, "");
    TouchSizes s;
    s.buttonDiameter = r.FloatInRange("buttonDiameter", 5, 30);
    s.buttonGap = r.FloatInRange("buttonGap", 0, 20);
    s.stickDiameter = r.FloatInRange("stickDiameter", 8, 50);
    s.knobDiameter = r.FloatInRange("knobDiameter", 3, 50);
    // The range checks look at one value at a time, so this relation needs its own test.
    if (s.knobDiameter > s.stickDiameter) r.Fail("knobDiameter", "is larger than stickDiameter");
    s.edgeMargin = r.FloatInRange("edgeMargin", 0, 20);
    s.assumedDpi = r.FloatInRange("assumedDpi", kLeastBelievableDpi, kMostBelievableDpi);
    s.largestHeightShare = r.FloatInRange("largestHeightShare", 0.2f, 0.9f);
    r.Finish();
    return s;
}
