#pragma once
// Simple automatic layouts: a row, a column or a grid of the active
// children. A layout takes over its children's anchors (top-left corner),
// positions and, where it controls them, sizes; a child with a LayoutElement
// that ignores layout keeps its own. Layouts are applied by
// RebuildLayouts() (the event system and the drawing do it every frame).
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;
class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    // Sizes a layout gives the element when it controls sizes (< 0: its own size).
    float preferredWidth = -1, preferredHeight = -1;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Grow the group's own rectangle to hold its children along the layout
    // direction (a scroll view's content list).
    bool fitToContent = false;

    virtual void Arrange() = 0;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    // Puts `child` at (x, y from the top) with size (w, h) in this group's rectangle,
    // anchored at its top-left corner.
    static void Place(RectTransform& child, float x, float yFromTop, float w, float h);
    static Vector2 SizeOf(RectTransform& child, bool controlWidth, bool controlHeight);
};

// A row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Children take these sizes from their LayoutElement (or keep their own).
    bool childControlWidth = false, childControlHeight = false;
    // Children stretch to share the free room (needs the size control of that axis).
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    // Lays out from the last child to the first (right-to-left rows).
    bool reverseArrangement = false;

    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

private:
    bool horizontal_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    // Columns; 0 fits as many as the width allows.
    int constraintCount = 0;
    // Fill rows from the right (menus read right to left).
    bool startFromRight = false;

    void Arrange() override;
};

// Applies every active layout under `root` (children's layouts first, so
// that a fitted child has its size before its parent places it).
void RebuildLayouts(GameObject& root);

}  // namespace engine
