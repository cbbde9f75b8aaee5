// Rectangles from anchors, pivots and sizes; the canvas size; automatic layouts; scroll views.
#include <gtest/gtest.h>

#include "UITestFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITree.h"
#include "tests/support/ParamName.h"

using namespace engine;
using uitest::UIFixture;

namespace {

// Checks where interface rectangles end up by building small trees in a test world, changing
// anchors, layout settings or scroll position, and comparing the result with coordinates worked
// out by hand. Canvas coordinates start at the lower-left corner with y up, so on the fixture's
// 1600 x 900 screen the centre is (800, 450). Layout tests set the group's fields first and then
// call RebuildLayouts, since the rectangles are read straight afterwards. Scroll tests either move
// the view directly or queue mouse input, which takes effect only when Frame() runs. This helper
// uses non-fatal checks, so one failure still reports all four numbers that are off.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

// The cases fill this struct by position, and five neighbouring fields share one type, so
// reordering them would still compile while changing what each case means.
struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Rect expected;  // on the canvas, inside a 1000 x 500 parent whose lower-left corner is at (300, 200)
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as AnchorCase.
void PrintTo(const AnchorCase& c, std::ostream* os) {
    auto v = [](Vector2 p) {
        return "(" + ::testing::PrintToString(p.x) + ", " + ::testing::PrintToString(p.y) + ")";
    };
    *os << c.what << ": anchors " << v(c.anchorMin) << "-" << v(c.anchorMax) << ", pivot " << v(c.pivot)
        << ", size " << v(c.sizeDelta) << ", at " << v(c.position) << " -> " << c.expected.width << " x "
        << c.expected.height << " at " << v({c.expected.x, c.expected.y});
}

class RectFromAnchors : public UIFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(RectFromAnchors, ResolvesOnTheCanvas) {
    const AnchorCase& c = GetParam();
    GameObject* canvas = MakeCanvas("C", 0);
    // 1000 x 500 about the canvas centre (800, 450) spans x 300 to 1300 and y 200 to 700, which
    // the expected rectangles build on.
    GameObject* parent = CreateUIObject(world, "P", &canvas->transform(), {0.5f, 0.5f}, {1000, 500});
    GameObject* child = world.CreateGameObject("X", &parent->transform());
    RectTransform& rt = RectOf(child);
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.sizeDelta = c.sizeDelta;
    rt.SetAnchoredPosition(c.position);
    // ExpectRect reports failures at its own lines, so the trace is what ties them to a case.
    SCOPED_TRACE(c.what);
    ExpectRect(rt.canvasRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
}

// Size is the anchor span times the parent's size plus sizeDelta, and the pivot lands on the
// anchor point plus the position. For "top-left corner" the anchor is (300, 700), the offset makes
// it (310, 690), and a pivot on the box's top edge puts the bottom at 690 - 50 = 640. For
// "stretch, 20 smaller" the width is 1000 - 20 = 980, and the centred pivot splits the loss into
// 10 on each side.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectFromAnchors,
    ::testing::Values(
        AnchorCase{"centred point anchor",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {100, 50},
                   {0, 0},
                   {750, 425, 100, 50}},
        AnchorCase{"offset from the centre",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {100, 50},
                   {20, -10},
                   {770, 415, 100, 50}},
        AnchorCase{"top-left corner, pivot top-left",
                   {0, 1},
                   {0, 1},
                   {0, 1},
                   {100, 50},
                   {10, -10},
                   {310, 640, 100, 50}},
        AnchorCase{"bottom-right corner, pivot bottom-right",
                   {1, 0},
                   {1, 0},
                   {1, 1},
                   {100, 50},
                   {0, 0},
                   {1200, 150, 100, 50}},
        AnchorCase{"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {300, 200, 1000, 500}},
        AnchorCase{
            "stretch, 20 smaller", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {310, 210, 980, 480}},
        AnchorCase{"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {300, 620, 1000, 80}},
        AnchorCase{"right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {800, 200, 500, 500}}),
    testnames::ParamName());

TEST_F(UIFixture, StretchMarginsInsetEachSideWhateverThePivot) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* parent = CreateUIObject(world, "P", &canvas->transform(), {0.5f, 0.5f}, {1000, 500});
    for (Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{1, 0.25f}}) {
        GameObject* child = world.CreateGameObject("X", &parent->transform());
        RectOf(child).pivot = pivot;
        // The margins go left, bottom, right, top: x is 300 + 10, y is 200 + 20, the width 1000 -
        // 10 - 30 = 960 and the height 500 - 20 - 40 = 440.
        RectOf(child).Stretch(10, 20, 30, 40);
        ExpectRect(RectOf(child).canvasRect(), 310, 220, 960, 440);
    }
}

TEST_F(UIFixture, CanvasIs900HighAndWidthFollowsTheAspect) {
    struct Case {
        Vector2 screen, canvas;
    };
    // Width is 900 times the screen's aspect ratio: 800 x 600 gives 900 * 4 / 3 = 1200, and the
    // tall 1080 x 2400 gives 900 * 0.45 = 405.
    for (Case c : {Case{{1600, 900}, {1600, 900}}, Case{{1280, 720}, {1600, 900}},
                   Case{{800, 600}, {1200, 900}}, Case{{1080, 2400}, {405, 900}}}) {
        // Set before the canvas is made and measured, because its rectangle is expected to match
        // this screen rather than the fixture's default.
        events->screenPixels = c.screen;
        Vector2 s = Canvas::CanvasSizeFor(c.screen);
        EXPECT_FLOAT_EQ(s.x, c.canvas.x);
        EXPECT_FLOAT_EQ(s.y, c.canvas.y);
        GameObject* canvas = MakeCanvas("C", 0);
        ExpectRect(RectOf(canvas).canvasRect(), 0, 0, c.canvas.x, c.canvas.y);
    }
}

TEST_F(UIFixture, ScaleAndRotationActAboutThePivot) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* box = MakeBox(canvas, "B", {200, 100}, {100, 0});
    RectOf(box).pivot = {0, 0.5f};  // pivot on the left edge, at x 900 on the canvas
    box->transform().SetLocalScale({2, 1, 1});
    // Doubling the width leaves the left edge at 900, where the pivot is, and the right edge moves
    // from 1100 to 1300.
    ExpectRect(RectOf(box).canvasRect(), 900, 400, 400, 100);
    box->transform().SetLocalScale({1, 1, 1});
    box->transform().SetLocalRotation(Quaternion::AngleAxis(90, {0, 0, 1}));
    // A quarter turn counter-clockwise about (900, 450) points the box's length upwards, so its
    // bounds are 100 wide around x 900 and reach from y 450 to 650.
    ExpectRect(RectOf(box).canvasRect(), 850, 450, 100, 200);
}

TEST_F(UIFixture, OnScreenPixelsFollowTheCanvasScale) {
    events->screenPixels = {800, 450};  // half size: one canvas unit is half a pixel
    GameObject* canvas = MakeCanvas("C", 0);
    MakeBox(canvas, "B", {200, 100}, {100, 50});
    UIFrame f = BuildUIFrame(world, events->screenPixels);
    ASSERT_EQ(f.canvases.size(), 1u);
    ASSERT_EQ(f.canvases[0].elements.size(), 1u);
    const UIElement& e = f.canvases[0].elements[0];
    // On the canvas the box is centred at (900, 500) and starts at (800, 450); halving position
    // and size gives these pixels.
    ExpectRect(PointBounds(RectCorners(e.toScreen, e.rect)), 400, 225, 100, 50);
}

// ------------------------------------------------------------------ layouts

struct LayoutFixture : UIFixture {
    GameObject* canvas = nullptr;
    GameObject* group = nullptr;
    // Filled in creation order, so an index here is the child's place in the group. MakeGroup
    // appends without clearing, so call it once per test.
    std::vector<GameObject*> kids;
    template <class L>
    L* MakeGroup(Vector2 size, std::vector<Vector2> childSizes) {
        canvas = MakeCanvas("C", 0);
        group = CreateUIObject(world, "G", &canvas->transform(), {0.5f, 0.5f}, size);
        auto* l = group->AddComponent<L>();
        for (size_t i = 0; i < childSizes.size(); ++i)
            kids.push_back(MakeBox(group, "k" + std::to_string(i), childSizes[i]));
        return l;
    }
    // Flips the axis by measuring from top edge to top edge: in a group whose top is at 500, a
    // child whose top is at 493 gets y 7.
    Rect InGroup(GameObject* k) {  // relative to the group's top-left corner, y down
        Rect g = RectOf(group).canvasRect(), r = RectOf(k).canvasRect();
        return {r.x - g.x, (g.y + g.height) - (r.y + r.height), r.width, r.height};
    }
};

TEST_F(LayoutFixture, RowPlacesChildrenLeftToRightWithSpacingAndPadding) {
    auto* row = MakeGroup<HorizontalLayoutGroup>({600, 100}, {{100, 40}, {50, 60}, {80, 20}});
    row->spacing = 10;
    // The first number is the left padding and the third the top one, as the first child's (5, 7)
    // shows.
    row->padding = {5, 0, 7, 0};
    RebuildLayouts(*canvas);
    ExpectRect(InGroup(kids[0]), 5, 7, 100, 40);
    ExpectRect(InGroup(kids[1]), 115, 7, 50, 60);
    // Each child starts after the previous one plus the spacing: 5 + 100 + 10 = 115, then 115 + 50
    // + 10 = 175.
    ExpectRect(InGroup(kids[2]), 175, 7, 80, 20);
}

TEST_F(LayoutFixture, ReversedCentredRowPutsTheFirstChildOnTheRight) {
    auto* row = MakeGroup<HorizontalLayoutGroup>({600, 100}, {{100, 40}, {200, 40}});
    row->spacing = 20;
    row->reverseArrangement = true;
    row->childAlignment = TextAnchor::MiddleCenter;
    RebuildLayouts(*canvas);
    // 320 units of children centred in 600: from 140 to 460.
    ExpectRect(InGroup(kids[1]), 140, 30, 200, 40);
    // The second child ends at 140 + 200 = 340, and the spacing of 20 puts the first at 360.
    // Vertically, (100 - 40) / 2 = 30.
    ExpectRect(InGroup(kids[0]), 360, 30, 100, 40);
}

TEST_F(LayoutFixture, InactiveAndIgnoredChildrenTakeNoRoom) {
    auto* col = MakeGroup<VerticalLayoutGroup>({200, 600}, {{100, 40}, {100, 50}, {100, 60}, {100, 70}});
    col->spacing = 5;
    kids[1]->SetActive(false);
    kids[2]->AddComponent<LayoutElement>()->ignoreLayout = true;
    // Taken before the rebuild, so that the comparison below shows the layout left the ignored
    // child where it was.
    Rect before = RectOf(kids[2]).canvasRect();
    RebuildLayouts(*canvas);
    ExpectRect(InGroup(kids[0]), 0, 0, 100, 40);
    // 40 + 5 = 45: the skipped children add neither their height nor a second spacing.
    ExpectRect(InGroup(kids[3]), 0, 45, 100, 70);
    Rect after = RectOf(kids[2]).canvasRect();
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y, before.y);
}

TEST_F(LayoutFixture, ForcedExpansionSharesTheFreeRoom) {
    auto* row = MakeGroup<HorizontalLayoutGroup>({600, 100}, {{100, 40}, {100, 40}});
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = true;
    row->spacing = 20;
    RebuildLayouts(*canvas);
    // One gap of 20 leaves 580 of the 600 units, so each child gets 290 and the second starts at
    // 290 + 20 = 310. The height is stretched to the group's full 100.
    ExpectRect(InGroup(kids[0]), 0, 0, 290, 100);
    ExpectRect(InGroup(kids[1]), 310, 0, 290, 100);
}

TEST_F(LayoutFixture, FittedColumnGrowsToHoldItsChildren) {
    auto* col = MakeGroup<VerticalLayoutGroup>({300, 10}, {{100, 40}, {100, 40}, {100, 40}});
    col->spacing = 10;
    col->padding = {0, 0, 15, 15};
    col->fitToContent = true;
    RebuildLayouts(*canvas);
    // Top padding, three children, two gaps and bottom padding make 170, replacing the starting
    // height of 10.
    EXPECT_NEAR(RectOf(group).rect().height, 15 + 40 * 3 + 20 + 15, 1e-3f);
    ExpectRect(InGroup(kids[2]), 0, 15 + 100, 100, 40);
}

TEST_F(LayoutFixture, GridFillsRowsAndCanStartFromTheRight) {
    auto* grid = MakeGroup<GridLayoutGroup>({330, 400}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    // 3 * 100 + 2 * 10 = 320 fits, while a fourth column would need 430. The children's own 1 x 1
    // size gives way to cellSize.
    RebuildLayouts(*canvas);  // three columns fit in 330
    ExpectRect(InGroup(kids[0]), 0, 0, 100, 50);
    ExpectRect(InGroup(kids[2]), 220, 0, 100, 50);
    ExpectRect(InGroup(kids[3]), 0, 55, 100, 50);
    grid->startFromRight = true;
    grid->constraintCount = 2;
    RebuildLayouts(*canvas);
    // Two columns take 100 + 10 + 100 = 210 units, and the order is mirrored within that block,
    // not against the group's right edge: the first child starts at 110, not 230.
    ExpectRect(InGroup(kids[0]), 110, 0, 100, 50);
    ExpectRect(InGroup(kids[1]), 0, 0, 100, 50);
    // The fifth child opens the third row, at 2 * (50 + 5) = 110 down.
    ExpectRect(InGroup(kids[4]), 110, 110, 100, 50);
}

// ---------------------------------------------------------------- scrolling

struct ScrollFixture : UIFixture {
    ScrollRect* view = nullptr;
    GameObject* content = nullptr;
    void Build(float contentHeight) {
        GameObject* canvas = MakeCanvas("C", 0);
        GameObject* viewport = MakeBox(canvas, "View", {400, 300});
        content = CreateUIObject(world, "Content", &viewport->transform(), {0.5f, 1}, {400, contentHeight});
        // With the pivot on the top edge, like the anchor, the content hangs from the viewport's
        // top and its height only moves the bottom edge.
        RectOf(content).pivot = {0.5f, 1};
        view = viewport->AddComponent<ScrollRect>();
        view->content = &RectOf(content);
    }
    // The top edge rises as the list is scrolled down; unscrolled it is at 600, the viewport's
    // top.
    float ContentTop() {
        Rect r = RectOf(content).canvasRect();
        return r.y + r.height;
    }
};

TEST_F(ScrollFixture, ContentStaysCoveringTheViewport) {
    Build(1000);  // viewport top at 600, bottom at 300
    view->ScrollBy({0, 200});
    EXPECT_NEAR(ContentTop(), 800, 1e-3f);
    // The 1000-unit content can move 1000 - 300 = 700 units in the 300-unit viewport, so the top
    // stops at 1300.
    view->ScrollBy({0, 10000});  // as far as the content's bottom reaching the viewport's
    EXPECT_NEAR(RectOf(content).canvasRect().y, 300, 1e-3f);
    EXPECT_NEAR(view->normalizedPosition().y, 0, 1e-4f);
    view->ScrollBy({0, -10000});
    EXPECT_NEAR(ContentTop(), 600, 1e-3f);
    EXPECT_NEAR(view->normalizedPosition().y, 1, 1e-4f);
    view->SetNormalizedPosition({0, 0.5f});
    // Position 1 is the top and 0 the bottom, so halfway is 600 + 700 / 2 = 950.
    EXPECT_NEAR(ContentTop(), 950, 1e-3f);
}

TEST_F(ScrollFixture, ShortContentRestsAtTheTopAndHorizontalIsOffByDefault) {
    Build(100);
    view->ScrollBy({50, 80});
    // 100 units of content in a 300-unit viewport leave nothing to scroll, so the 80 is dropped as
    // well as the sideways 50.
    EXPECT_NEAR(ContentTop(), 600, 1e-3f);
    EXPECT_NEAR(RectOf(content).canvasRect().x, 600, 1e-3f);
}

TEST_F(ScrollFixture, DraggingInsideTheViewScrollsItAndPressesNothing) {
    Build(1000);
    int presses = 0;
    MakeButton(content, "Item", {300, 80}, {0, -100}, &presses);
    Vector2 start = At(0, 0);
    MouseDown(start);
    Frame();
    MouseTo({start.x, start.y + 60});
    Frame();
    // The release carries a new position too, so the last 60 units arrive in the same frame as the
    // button going up and still count towards the 120.
    MouseUp({start.x, start.y + 120});
    Frame();
    EXPECT_EQ(presses, 0);
    EXPECT_NEAR(ContentTop(), 720, 1e-3f);
}

TEST_F(ScrollFixture, WheelScrollsTheViewUnderTheMouse) {
    Build(1000);
    MouseTo(At(0, 0));
    // MouseTo only queues the move; this frame delivers it, so the pointer is over the view before
    // the wheel turns.
    Frame();
    events->Scroll({0, -2});  // two steps towards the user: the list moves up
    Frame();
    // Holds while two steps stay within the 700 units the content can move; a larger
    // scrollSensitivity would meet the limit instead.
    EXPECT_NEAR(ContentTop(), 600 + 2 * view->scrollSensitivity, 1e-3f);
}

}  // namespace
