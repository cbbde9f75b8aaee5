// Which element takes a pointer: canvas sorting order, then hierarchy order;
// canvas groups; presses that count (down and up on the same button); touches.
#include <gtest/gtest.h>

#include "UITestFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/support/ParamName.h"

using namespace engine;
using uitest::UIFixture;

namespace {

// Lays boxes and buttons on canvases, points at them, and checks what is hit and which presses
// reach a button. HitName runs a frame before it casts, so changes to the tree since the last call
// count, and gives an empty string when nothing is hit. The group tests compare the state
// inherited by a leaf with what the cast finds there. The press tests queue mouse or touch events
// and then run Frame to have them handled, so whatever is queued between two frames arrives as one
// frame's input.
struct HitTest : UIFixture {
    std::string HitName(Vector2 p) {
        Frame();
        GameObject* g = events->Raycast(p);
        return g ? g->name : "";
    }
};

TEST_F(HitTest, HigherSortingOrderWinsWhateverTheCreationOrder) {
    GameObject* top = MakeCanvas("Top", 5);
    GameObject* bottom = MakeCanvas("Bottom", 2);
    MakeBox(top, "OnTop", {200, 200});
    MakeBox(bottom, "Below", {400, 400});
    EXPECT_EQ(HitName(At(0, 0)), "OnTop");
    EXPECT_EQ(HitName(At(150, 0)), "Below");  // only the lower canvas is there
    top->GetComponent<Canvas>()->sortingOrder = 1;
    // The order is now 1 against 2, so changing the number on a live canvas is enough to swap the
    // two.
    EXPECT_EQ(HitName(At(0, 0)), "Below");
}

TEST_F(HitTest, InsideACanvasLaterSiblingsAndChildrenAreOnTop) {
    GameObject* c = MakeCanvas("C", 0);
    GameObject* first = MakeBox(c, "First", {300, 300});
    MakeBox(c, "Second", {100, 100}, {100, 0});
    MakeBox(first, "FirstChild", {100, 100});
    // First spans x -150 to 150, FirstChild -50 to 50 and Second 50 to 150. The points below thus
    // meet First together with its child, First together with its later sibling, First alone, and
    // nothing.
    EXPECT_EQ(HitName(At(0, 0)), "FirstChild");
    EXPECT_EQ(HitName(At(100, 0)), "Second");
    EXPECT_EQ(HitName(At(-120, 0)), "First");
    EXPECT_EQ(HitName(At(400, 0)), "");
}

TEST_F(HitTest, EqualSortingOrdersKeepHierarchyOrder) {
    MakeBox(MakeCanvas("A", 3), "FromA", {200, 200});
    MakeBox(MakeCanvas("B", 3), "FromB", {200, 200});
    EXPECT_EQ(HitName(At(0, 0)), "FromB");
}

TEST_F(HitTest, NestedCanvasOverridingTheSortingLiftsItsBranch) {
    GameObject* low = MakeCanvas("Low", 1);
    GameObject* high = MakeCanvas("High", 4);
    MakeBox(high, "HighBox", {300, 300});
    GameObject* holder = MakeBox(low, "Holder", {300, 300});
    GameObject* nested = CreateStretched(world, "Nested", &holder->transform());
    Canvas* nc = nested->AddComponent<Canvas>();
    MakeBox(nested, "Lifted", {100, 100});
    // Until it overrides the sorting, the nested canvas goes with Low, whose 1 is under High's 4;
    // afterwards its own 9 is compared with High's.
    EXPECT_EQ(HitName(At(0, 0)), "HighBox");
    nc->overrideSorting = true;
    nc->sortingOrder = 9;
    EXPECT_EQ(HitName(At(0, 0)), "Lifted");
}

TEST_F(HitTest, ThroughGraphicsThatDoNotTakePresses) {
    GameObject* c = MakeCanvas("C", 0);
    MakeBox(c, "Back", {300, 300});
    GameObject* front = MakeBox(c, "Front", {300, 300});
    front->GetComponent<UIImage>()->raycastTarget = false;
    EXPECT_EQ(HitName(At(0, 0)), "Back");
    front->GetComponent<UIImage>()->raycastTarget = true;
    front->GetComponent<UIImage>()->SetEnabled(false);  // not drawn: not hit either
    EXPECT_EQ(HitName(At(0, 0)), "Back");
    front->GetComponent<UIImage>()->SetEnabled(true);
    front->SetActive(false);
    EXPECT_EQ(HitName(At(0, 0)), "Back");
}

TEST_F(HitTest, TurnedElementIsHitWhereItIsDrawn) {
    GameObject* c = MakeCanvas("C", 0);
    GameObject* bar = MakeBox(c, "Bar", {400, 40});
    EXPECT_EQ(HitName(At(150, 0)), "Bar");
    bar->transform().SetLocalRotation(Quaternion::AngleAxis(90, {0, 0, 1}));
    // Upright, the bar is 40 wide and 400 high: x 150 is beyond its half width of 20, while y 150
    // is within its half height of 200.
    EXPECT_EQ(HitName(At(150, 0)), "");
    EXPECT_EQ(HitName(At(0, 150)), "Bar");
    bar->transform().SetLocalRotation(Quaternion::AngleAxis(90, {0, 1, 0}));  // edge-on
    // Turned about the vertical axis the bar has no width left on the screen, so even its centre
    // is missed.
    EXPECT_EQ(HitName(At(0, 0)), "");
}

TEST_F(HitTest, MaskedAwayPartsTakeNoPresses) {
    GameObject* c = MakeCanvas("C", 0);
    GameObject* view = MakeBox(c, "View", {200, 200});
    // Otherwise the view's own picture could take a press and hide whether the masked child was
    // hit.
    view->GetComponent<UIImage>()->raycastTarget = false;
    view->AddComponent<RectMask2D>();
    MakeBox(view, "Long", {200, 800});
    EXPECT_EQ(HitName(At(0, 50)), "Long");
    // Long reaches up to y 400, but the mask ends at 100, so the point is on the element and still
    // misses.
    EXPECT_EQ(HitName(At(0, 300)), "");
}

// ------------------------------------------------------------- canvas groups

struct GroupCase {
    const char* what;
    bool outerInteractable, outerBlocks, innerIgnoresParents;
    float outerAlpha, innerAlpha;
    bool wantInteractable, wantBlocks;
    float wantAlpha;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of GroupCase.
void PrintTo(const GroupCase& g, std::ostream* os) {
    auto group = [](bool interactable, bool blocks, float alpha) {
        return std::string(interactable ? "interactable" : "locked") +
               (blocks ? ", blocking" : ", see-through") + ", alpha " + ::testing::PrintToString(alpha);
    };
    *os << g.what << ": outer " << group(g.outerInteractable, g.outerBlocks, g.outerAlpha) << "; inner alpha "
        << g.innerAlpha << (g.innerIgnoresParents ? ", ignoring the groups above" : "") << " -> "
        << group(g.wantInteractable, g.wantBlocks, g.wantAlpha);
}

class GroupInheritance : public UIFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupInheritance, StateComesDownTheTree) {
    const GroupCase& g = GetParam();
    SCOPED_TRACE(g.what);
    GameObject* c = MakeCanvas("C", 0);
    GameObject* outer = MakeBox(c, "Outer", {400, 400});
    outer->GetComponent<UIImage>()->raycastTarget = false;
    auto* og = outer->AddComponent<CanvasGroup>();
    og->interactable = g.outerInteractable;
    og->blocksRaycasts = g.outerBlocks;
    og->alpha = g.outerAlpha;
    GameObject* inner = MakeBox(outer, "Inner", {200, 200});
    auto* ig = inner->AddComponent<CanvasGroup>();
    ig->alpha = g.innerAlpha;
    ig->ignoreParentGroups = g.innerIgnoresParents;
    GameObject* leaf = MakeBox(inner, "Leaf", {100, 100});
    GroupState s = GroupStateOf(*leaf);
    EXPECT_EQ(s.interactable, g.wantInteractable);
    EXPECT_EQ(s.blocksRaycasts, g.wantBlocks);
    EXPECT_FLOAT_EQ(s.alpha, g.wantAlpha);
    Frame();
    // Only blocking decides the hit: under a locked group the leaf is still found, and it is the
    // press that comes to nothing.
    EXPECT_EQ(events->Raycast(At(0, 0)) == leaf, g.wantBlocks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupInheritance,
    ::testing::Values(GroupCase{"all open", true, true, false, 1, 1, true, true, 1},
                      GroupCase{"alphas multiply", true, true, false, 0.5f, 0.5f, true, true, 0.25f},
                      GroupCase{"locked above", false, true, false, 1, 1, false, true, 1},
                      GroupCase{"see-through above", true, false, false, 1, 0.8f, true, false, 0.8f},
                      GroupCase{"ignoring the groups above", false, false, true, 0.5f, 0.8f, true, true,
                                0.8f}),
    testnames::ParamName());

TEST_F(UIFixture, LockedGroupKeepsItsButtonsFromBeingPressed) {
    GameObject* c = MakeCanvas("C", 0);
    int presses = 0;
    Button* b = MakeButton(c, "B", {200, 100}, {}, &presses);
    Click(At(0, 0));
    EXPECT_EQ(presses, 1);
    c->AddComponent<CanvasGroup>()->interactable = false;
    Click(At(0, 0));
    EXPECT_EQ(presses, 1);
    // The button's own interactable is still true, so the tint has to be asked for with the state
    // that comes down from the canvas's group.
    EXPECT_EQ(b->StateTint(GroupStateOf(b->gameObject()).interactable), b->disabledColor);
}

// ------------------------------------------------------------------ presses

struct Presses : UIFixture {
    int presses = 0;
    Button* button = nullptr;
    void SetUp() override {
        UIFixture::SetUp();
        GameObject* c = MakeCanvas("C", 0);
        button = MakeButton(c, "B", {200, 100}, {}, &presses);
        GameObject* label = CreateStretched(world, "Label", &button->transform());
        // The label covers the button and takes presses itself, so the pointer meets the label
        // first and a press has to find its way up to the button.
        AddText(label, "OK", 30)->raycastTarget = true;
    }
};

TEST_F(Presses, ReleaseInsideCallsTheButtonOnce) {
    MouseDown(At(10, 10));
    Frame();
    EXPECT_EQ(presses, 0);  // not on the way down
    EXPECT_TRUE(button->isPressed());
    MouseUp(At(-20, 5));
    Frame();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(Presses, ReleaseOutsideCallsNothing) {
    MouseDown(At(0, 0));
    Frame();
    MouseTo(At(300, 0));
    Frame();
    // The mouse button is still down here; x 300 is merely beyond the button's half width of 100.
    EXPECT_FALSE(button->isPressed());  // shown released while the pointer is off it
    MouseUp(At(300, 0));
    Frame();
    EXPECT_EQ(presses, 0);
}

TEST_F(Presses, PressStartedOutsideAndReleasedInsideCallsNothing) {
    MouseDown(At(300, 0));
    Frame();
    MouseUp(At(0, 0));
    Frame();
    EXPECT_EQ(presses, 0);
}

TEST_F(Presses, DownAndUpInOneFrameIsAPress) {
    MouseDown(At(0, 0));
    // Both events wait for the same frame, so looking only at the pointer's state at the end of
    // the frame would miss the press.
    MouseUp(At(0, 0));
    Frame();
    EXPECT_EQ(presses, 1);
}

TEST_F(Presses, TouchTapPressesAndTwoFingersAreApart) {
    Touch(3, At(0, 0), TouchPhase::Began);
    Touch(4, At(500, 0), TouchPhase::Began);
    Frame();
    EXPECT_TRUE(events->IsPointerOverUI());
    // Finger 3 is still holding the button, so a press has to be matched by finger and not just by
    // where a touch ends.
    Touch(4, At(0, 0), TouchPhase::Ended);  // began outside: not a press
    Frame();
    EXPECT_EQ(presses, 0);
    Touch(3, At(5, 5), TouchPhase::Ended);
    Frame();
    EXPECT_EQ(presses, 1);
}

TEST_F(Presses, CancelledTouchCallsNothing) {
    Touch(1, At(0, 0), TouchPhase::Began);
    Frame();
    // The finger is still over the button, where an ordinary end of the touch would have counted
    // as a press.
    Touch(1, At(0, 0), TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(presses, 0);
}

TEST_F(Presses, NotInteractableButtonSwallowsThePressAndCallsNothing) {
    button->interactable = false;
    Click(At(0, 0));
    EXPECT_EQ(presses, 0);
}

TEST_F(Presses, PointerOverUiFollowsTheMouse) {
    MouseTo(At(0, 0));
    Frame();
    EXPECT_TRUE(events->IsPointerOverUI());
    EXPECT_TRUE(button->isHovered());
    MouseTo(At(400, 0));
    Frame();
    EXPECT_FALSE(events->IsPointerOverUI());
    EXPECT_FALSE(button->isHovered());
}

TEST_F(Presses, ListenerThatClosesItsScreenDoesNotBreakTheFrame) {
    // Added beside the counting listener from MakeButton, this destroys the button while its own
    // press is being handled.
    button->AddListener([this] { world.Destroy(&button->gameObject()); });
    Click(At(0, 0));
    Click(At(0, 0));
    // The first click was counted once, and the second finds no button left to press.
    EXPECT_EQ(presses, 1);
}

}  // namespace
