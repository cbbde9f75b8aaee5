/*
 * Sizes and positions the children of layout groups in rows, columns and grids. RebuildLayouts
 * walks the tree twice, and each enabled group it reaches runs Arrange, which collects the
 * children that take part, works out their sizes, resizes itself if asked to and places them.
 * Results are written straight into the RectTransforms, so what one group writes is what the next
 * one measures.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Offset of a block of `used` length inside `room` for an alignment column/row (0, 1, 2).
float AlignOffset(int where, float room, float used) {
    // Negative when the block is too long: 400 used in a room of 300, centred, starts at -50 and
    // sticks out equally at both ends.
    float free = room - used;
    if (where == 1) return free * 0.5f;
    if (where == 2) return free;
    return 0;
}

// Adds the difference instead of setting sizeDelta outright, so that any part of the size that
// comes from the anchors is accounted for.
void FitSize(RectTransform& rt, bool width, float size) {
    Rect now = rt.rect();
    if (width)
        rt.sizeDelta.x += size - now.width;
    else
        rt.sizeDelta.y += size - now.height;
}

void Visit(GameObject& obj, bool childrenFirst) {
    // An inactive object ends the walk for its whole branch, while a disabled group is merely
    // skipped and its children are still visited.
    if (!obj.activeInHierarchy()) return;
    auto* group = obj.GetComponent<LayoutGroup>();
    bool run = group && group->enabled();
    if (run && !childrenFirst) group->Arrange();
    for (Transform* c : obj.transform().children()) Visit(c->gameObject(), childrenFirst);
    if (run && childrenFirst) group->Arrange();
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform().children()) {
        GameObject& g = c->gameObject();
        if (!g.activeSelf()) continue;
        auto* rt = g.GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* le = g.GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

Vector2 LayoutGroup::SizeOf(RectTransform& child, bool controlWidth, bool controlHeight) {
    Rect r = child.rect();
    Vector2 s{r.width, r.height};
    if (auto* le = child.gameObject().GetComponent<LayoutElement>(); le && le->enabled()) {
        // A negative preferred size means none is set, and the child keeps its current one.
        if (controlWidth && le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (controlHeight && le->preferredHeight >= 0) s.y = le->preferredHeight;
    }
    return s;
}

void LayoutGroup::Place(RectTransform& child, float x, float yFromTop, float w, float h) {
    // With both anchors on the parent's top-left corner, sizeDelta is the size itself.
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = {w, h};
    // The position is that of the pivot, with y pointing up. A 100 x 40 child with its pivot at
    // 0.5, placed at 10 and 20 from the top, gets (60, -40).
    child.SetAnchoredPosition({x + child.pivot.x * w, -(yFromTop + (1 - child.pivot.y) * h)});
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> kids = LaidOutChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const bool h = horizontal_;
    const bool controlMain = h ? childControlWidth : childControlHeight;
    const bool controlCross = h ? childControlHeight : childControlWidth;
    const bool expandMain = h ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = h ? childForceExpandHeight : childForceExpandWidth;

    std::vector<Vector2> sizes;
    float used = 0;
    for (RectTransform* k : kids) {
        sizes.push_back(SizeOf(*k, childControlWidth, childControlHeight));
        used += h ? sizes.back().x : sizes.back().y;
    }
    // size() is unsigned, so without the check an empty list would wrap round to a huge count of
    // gaps.
    if (!kids.empty()) used += spacing * static_cast<float>(kids.size() - 1);
    const float padMain = h ? padding.left + padding.right : padding.top + padding.bottom;
    if (fitToContent) FitSize(*self, h, used + padMain);

    // Read after FitSize, so the room below is that of the new size.
    Rect r = self->rect();
    const float roomMain = (h ? r.width : r.height) - padMain;
    const float roomCross =
        h ? r.height - padding.top - padding.bottom : r.width - padding.left - padding.right;
    // Spare room is shared equally: three children using 240 of 300 get 20 more each. Children
    // that need more than the room are not shrunk.
    if (expandMain && controlMain && !kids.empty() && used < roomMain) {
        float extra = (roomMain - used) / static_cast<float>(kids.size());
        for (Vector2& s : sizes) (h ? s.x : s.y) += extra;
        used = roomMain;
    }
    // The alignment counts row by row in threes, so 5 is column 2, row 1.
    const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    float pos = AlignOffset(h ? col : row, roomMain, used);
    for (size_t i = 0; i < kids.size(); ++i) {
        Vector2 s = sizes[i];
        // Refers into s, so stretching cross also changes the size handed to Place.
        float& cross = h ? s.y : s.x;
        if (expandCross && controlCross) cross = roomCross;
        float crossPos = AlignOffset(h ? row : col, roomCross, cross);
        if (h)
            Place(*kids[i], padding.left + pos, padding.top + crossPos, s.x, s.y);
        else
            Place(*kids[i], padding.left + crossPos, padding.top + pos, s.x, s.y);
        pos += (h ? s.x : s.y) + spacing;
    }
}

void GridLayoutGroup::Arrange() {
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> kids = LaidOutChildren();
    Rect r = self->rect();
    const float roomW = r.width - padding.left - padding.right;
    int cols = constraintCount;
    // The last column has no gap after it, hence the spacing added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    if (cols <= 0) cols = std::max(1, static_cast<int>((roomW + spacing.x) / (cellSize.x + spacing.x)));
    const int n = static_cast<int>(kids.size());
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    const int usedCols = std::min(cols, n);
    const float usedW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    const float usedH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    if (fitToContent) {
        // Just the height is fitted, so roomW and the column count still hold, but r must be read
        // again for roomH.
        FitSize(*self, false, usedH + padding.top + padding.bottom);
        r = self->rect();
    }
    const float roomH = r.height - padding.top - padding.bottom;
    const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    const float x0 = padding.left + AlignOffset(col, roomW, usedW);
    const float y0 = padding.top + AlignOffset(row, roomH, usedH);
    for (int i = 0; i < n; ++i) {
        int c = i % cols, rw = i / cols;
        // Mirrored within the columns in use, so a short last row also fills from the right.
        if (startFromRight) c = usedCols - 1 - c;
        Place(*kids[i], x0 + c * (cellSize.x + spacing.x), y0 + rw * (cellSize.y + spacing.y), cellSize.x,
              cellSize.y);
    }
}

void RebuildLayouts(GameObject& root) {
    // Children go first so that a parent measures groups already fitted to their content; the
    // second pass, from the top, lets inner groups arrange themselves in the size their parent has
    // given them.
    Visit(root, true);
    Visit(root, false);
}

}  // namespace engine
