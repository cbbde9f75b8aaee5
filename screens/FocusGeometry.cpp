#include "screens/FocusGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UI {

namespace {

engine::Vector2 Centre(const engine::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

engine::Vector2 Axis(FocusDirection d) {
    switch (d) {
        case FocusDirection::Left:
            return {-1, 0};
        case FocusDirection::Right:
            return {1, 0};
        case FocusDirection::Up:
            return {0, 1};
        case FocusDirection::Down:
            return {0, -1};
    }
    return {};
}

// Does `b` lie wholly past the edge of `a` in direction `d`?
bool Beyond(const engine::Rect& a, const engine::Rect& b, FocusDirection d) {
    switch (d) {
        case FocusDirection::Left:
            return b.x + b.width <= a.x + 1;
        case FocusDirection::Right:
            return b.x >= a.x + a.width - 1;
        case FocusDirection::Up:
            return b.y >= a.y + a.height - 1;
        case FocusDirection::Down:
            return b.y + b.height <= a.y + 1;
    }
    return false;
}

}  // namespace

int NextInDirection(const std::vector<engine::Rect>& rects, int from, FocusDirection d) {
    if (from < 0 || from >= static_cast<int>(rects.size())) return -1;
    const engine::Vector2 axis = Axis(d), origin = Centre(rects[from]);
    // Within 45 degrees of the direction first; only when nothing is there,
    // a button wholly beyond this one's edge that way (so that no button is
    // out of reach, yet a press at a row's end does not slip into the next row).
    for (bool cone : {true, false}) {
        int best = -1;
        float bestScore = std::numeric_limits<float>::max();
        for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
            if (i == from) continue;
            const engine::Vector2 delta = Centre(rects[i]) - origin;
            const float along = delta.x * axis.x + delta.y * axis.y;
            if (along < 1) continue;  // beside or behind
            const float aside = std::fabs(delta.x * axis.y - delta.y * axis.x);
            if (cone && aside > along) continue;
            if (!cone && !Beyond(rects[from], rects[i], d)) continue;
            const float score = along + 2 * aside;
            if (score < bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best >= 0) return best;
    }
    return -1;
}

std::vector<int> ReadingOrder(const std::vector<engine::Rect>& rects) {
    std::vector<int> order(rects.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Top first; then cut into rows and sort each row from the right.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return Centre(rects[a]).y > Centre(rects[b]).y; });
    size_t rowStart = 0;
    for (size_t i = 1; i <= order.size(); ++i) {
        bool newRow = i == order.size();
        if (!newRow) {
            const engine::Rect& first = rects[order[rowStart]];
            const engine::Rect& here = rects[order[i]];
            newRow = Centre(first).y - Centre(here).y > 0.5f * std::min(first.height, here.height);
        }
        if (!newRow) continue;
        std::stable_sort(order.begin() + static_cast<long>(rowStart), order.begin() + static_cast<long>(i),
                         [&](int a, int b) { return Centre(rects[a]).x > Centre(rects[b]).x; });
        rowStart = i;
    }
    return order;
}

}  // namespace UI
