// What the interface hands to the overlay: quads in draw order, with the
// alpha of groups, the tint of buttons, fills, slices and clips; and the
// overlay hand-over itself.
#include <gtest/gtest.h>

#include "UITestFixture.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/UITree.h"

using namespace engine;
using uitest::UIFixture;

namespace {

// Checks the way from a tree of elements to overlay vertices in stages. The first tests build a
// frame and read its list of quads, the image tests call the filling and populating code directly
// on local rectangles, and the Handover tests submit a whole world and look at the overlay's
// vertices and batches. Build starts from a new frame and an empty list on each call, so a change
// made between two calls shows in the second. Coloured gives elements their own red and Reds reads
// them back, which turns drawing order into a list of numbers.
struct DrawList : UIFixture {
    UIDrawList Build() {
        UIDrawList list;
        BuildDrawList(BuildUIFrame(world, events->screenPixels), list);
        return list;
    }
    GameObject* Coloured(GameObject* parent, const std::string& name, Color c, Vector2 size = {100, 100},
                         Vector2 pos = {}) {
        GameObject* obj = MakeBox(parent, name, size, pos);
        obj->GetComponent<UIImage>()->color = c;
        return obj;
    }
    static std::vector<float> Reds(const UIDrawList& l) {
        std::vector<float> out;
        for (const auto& q : l.quads) out.push_back(q.color.r);
        return out;
    }
};

TEST_F(DrawList, CanvasesBySortingOrderThenElementsInHierarchyOrder) {
    GameObject* high = MakeCanvas("High", 7);
    GameObject* low = MakeCanvas("Low", -2);
    Coloured(high, "h", {0.9f, 0, 0});
    GameObject* l1 = Coloured(low, "l1", {0.1f, 0, 0});
    Coloured(l1, "l1child", {0.2f, 0, 0});
    Coloured(low, "l2", {0.3f, 0, 0});
    // Low (-2) comes before High (7) although High was made first. Within Low a child follows its
    // parent and comes before the parent's next sibling: 0.1, 0.2, 0.3, then High's 0.9.
    EXPECT_EQ(Reds(Build()), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.9f}));
}

TEST_F(DrawList, GroupAlphaMultipliesAndInvisibleBranchesDrawNothing) {
    GameObject* c = MakeCanvas("C", 0);
    GameObject* panel = Coloured(c, "p", {1, 1, 1, 0.8f});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Coloured(panel, "child", {1, 1, 1, 1});
    UIDrawList l = Build();
    ASSERT_EQ(l.quads.size(), 2u);
    // The group sits on the panel and counts for the panel's own picture too: 0.8 * 0.5 = 0.4. The
    // child has alpha 1, so the group's 0.5 is what remains.
    EXPECT_FLOAT_EQ(l.quads[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(l.quads[1].color.a, 0.5f);
    panel->GetComponent<CanvasGroup>()->alpha = 0;
    // At group alpha 0 the quads are left out altogether, not listed with alpha 0.
    EXPECT_TRUE(Build().quads.empty());
}

TEST_F(DrawList, HeldButtonTintsOnlyItsTargetGraphic) {
    GameObject* c = MakeCanvas("C", 0);
    int presses = 0;
    Button* b = MakeButton(c, "B", {200, 100}, {}, &presses);
    GameObject* icon = Coloured(&b->gameObject(), "Icon", {1, 1, 1}, {50, 50});
    b->targetGraphic = icon->GetComponent<UIImage>();
    MouseDown(At(0, 0));
    // The frame takes in the press; with no release after it, the button is still held when the
    // list is built.
    Frame();
    UIDrawList l = Build();
    ASSERT_EQ(l.quads.size(), 2u);
    EXPECT_EQ(l.quads[0].color, Color::white()) << "the button's own image is not the target";
    EXPECT_FLOAT_EQ(l.quads[1].color.r, b->pressedColor.r);
    // The mouse is still down, so being locked has to win over being held. No frame runs in
    // between: building the list reads the button's present state.
    b->interactable = false;
    EXPECT_FLOAT_EQ(Build().quads[1].color.a, b->disabledColor.a);
}

TEST_F(DrawList, MaskedChildrenCarryTheMaskRectangle) {
    GameObject* c = MakeCanvas("C", 0);
    GameObject* view = Coloured(c, "View", {1, 1, 1}, {200, 100}, {100, 0});
    view->AddComponent<RectMask2D>();
    Coloured(view, "Inside", {0.5f, 0, 0}, {400, 400});
    UIDrawList l = Build();
    ASSERT_EQ(l.quads.size(), 2u);
    EXPECT_FALSE(l.quads[0].clipped) << "the mask's own picture is not clipped";
    ASSERT_TRUE(l.quads[1].clipped);
    // The centre of the 1600 x 900 screen is (800, 450) and the view's centre lies 100 to the
    // right of it, at (900, 450). Its 200 x 100 rectangle therefore starts at x 900 - 100 = 800
    // and y 450 - 50 = 400.
    EXPECT_FLOAT_EQ(l.quads[1].clip.x, 800);
    EXPECT_FLOAT_EQ(l.quads[1].clip.y, 400);
    EXPECT_FLOAT_EQ(l.quads[1].clip.width, 200);
    EXPECT_FLOAT_EQ(l.quads[1].clip.height, 100);
}

TEST_F(DrawList, ElementsFarOutsideTheirClipAreNotPopulated) {
    GameObject* c = MakeCanvas("C", 0);
    GameObject* view = Coloured(c, "View", {1, 1, 1}, {200, 100});
    view->AddComponent<RectMask2D>();
    Coloured(view, "InView", {0.5f, 0, 0}, {100, 40});
    Coloured(view, "JustBelow", {0.25f, 0, 0}, {100, 40}, {0, -80});  // out, by less than its size
    Coloured(view, "FarBelow", {0.125f, 0, 0}, {100, 40}, {0, -400});
    // The view reaches from y -50 to 50. JustBelow spans -100 to -60, wholly outside yet near
    // enough to stay in the list; FarBelow spans -420 to -380 and is dropped. A listed quad is
    // therefore not sure to be visible.
    EXPECT_EQ(Reds(Build()), (std::vector<float>{1, 0.5f, 0.25f}));
}

// ------------------------------------------------------------------- images

struct FillCase {
    const char* what;
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect rect, uv;  // expected quad (local) and texture part; empty rect: nothing drawn
    // Stays 1 for linear fills, whose cut is already in the corners and the texture part.
    float radial;   // expected radial amount carried on
};

// A linear fill cuts the rectangle and the texture part by the same share, so the picture is
// cropped and not squeezed: a quarter from the right of 200 leaves x 150 to 200 and u 0.75 to 1. A
// radial fill leaves both whole and hands its amount on.
TEST(ImageFill, CutsLinearFillsAndPassesRadialOnes) {
    const Rect r{0, 0, 200, 100};
    const std::vector<FillCase> cases = {
        {"none ignores the amount", FillMethod::None, FillOrigin::Left, 0, r, {0, 0, 1, 1}, 1},
        {"horizontal from the left",
         FillMethod::Horizontal,
         FillOrigin::Left,
         0.25f,
         {0, 0, 50, 100},
         {0, 0, 0.25f, 1},
         1},
        {"horizontal from the right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         0.25f,
         {150, 0, 50, 100},
         {0.75f, 0, 0.25f, 1},
         1},
        {"vertical from the bottom",
         FillMethod::Vertical,
         FillOrigin::Bottom,
         0.5f,
         {0, 0, 200, 50},
         {0, 0, 1, 0.5f},
         1},
        {"vertical from the top",
         FillMethod::Vertical,
         FillOrigin::Top,
         0.5f,
         {0, 50, 200, 50},
         {0, 0.5f, 1, 0.5f},
         1},
        {"over 1 is full", FillMethod::Horizontal, FillOrigin::Left, 3, r, {0, 0, 1, 1}, 1},
        {"radial passed on", FillMethod::Radial360, FillOrigin::Top, 0.3f, r, {0, 0, 1, 1}, 0.3f},
        {"empty draws nothing", FillMethod::Vertical, FillOrigin::Bottom, 0, {}, {}, 1},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<LocalQuad> out;
        UIImage::AppendFilled(r, {0, 0, 1, 1}, c.method, c.origin, c.amount, true, Color::white(), "t", out);
        // Zero width marks the case that expects no quad, and reading out[0] below would then be
        // out of range.
        if (c.rect.width == 0) {
            EXPECT_TRUE(out.empty());
            continue;
        }
        ASSERT_EQ(out.size(), 1u);
        const LocalQuad& q = out[0];
        // Corner 0 is the bottom left and corner 2 the top right, so these two are enough to pin
        // down an upright rectangle.
        EXPECT_FLOAT_EQ(q.corners[0].x, c.rect.x);
        EXPECT_FLOAT_EQ(q.corners[0].y, c.rect.y);
        EXPECT_FLOAT_EQ(q.corners[2].x, c.rect.x + c.rect.width);
        EXPECT_FLOAT_EQ(q.corners[2].y, c.rect.y + c.rect.height);
        EXPECT_FLOAT_EQ(q.uvs[0].x, c.uv.x);
        EXPECT_FLOAT_EQ(q.uvs[0].y, c.uv.y);
        EXPECT_FLOAT_EQ(q.uvs[2].x, c.uv.x + c.uv.width);
        EXPECT_FLOAT_EQ(q.uvs[2].y, c.uv.y + c.uv.height);
        EXPECT_FLOAT_EQ(q.radial.amount, c.radial);
    }
}

struct Pictures : ::testing::Test {
    World world;
    UIImage* image = nullptr;
    void SetUp() override {
        TextureLibrary::Register("test.ui.wide", [] { return Texture::Create(200, 100); });
        image = world.CreateGameObject("I")->AddComponent<UIImage>();
        image->sprite = "test.ui.wide";
    }
    // The registration is not owned by the fixture, so without this the name would stay registered
    // after the test.
    void TearDown() override { TextureLibrary::Unregister("test.ui.wide"); }
};

TEST_F(Pictures, PreserveAspectFitsThePictureInsideItsRectangle) {
    std::vector<LocalQuad> out;
    image->preserveAspect = true;
    image->Populate({0, 0, 100, 100}, 1, out);
    ASSERT_EQ(out.size(), 1u);
    // A 200 x 100 picture in a 100 x 100 rectangle is limited by its width: halved, it is 50 high,
    // which leaves 25 below and 25 above.
    EXPECT_FLOAT_EQ(out[0].corners[0].y, 25);
    EXPECT_FLOAT_EQ(out[0].corners[2].y, 75);
    EXPECT_FLOAT_EQ(out[0].corners[2].x, 100);
}

TEST_F(Pictures, SlicedBordersKeepTheirSizeAndShrinkTogetherWhenTooBig) {
    image->type = ImageType::Sliced;
    image->border = {20, 10, 20, 10};
    std::vector<LocalQuad> out;
    image->Populate({0, 0, 400, 300}, 1, out);
    // Three columns by three rows, with the bottom-left corner first and the middle piece at index
    // 4.
    ASSERT_EQ(out.size(), 9u);
    EXPECT_FLOAT_EQ(out[0].corners[2].x, 20);  // bottom-left corner piece
    EXPECT_FLOAT_EQ(out[0].corners[2].y, 10);
    EXPECT_FLOAT_EQ(out[0].uvs[2].x, 0.1f);    // 20 of 200 texture pixels
    EXPECT_FLOAT_EQ(out[4].corners[0].x, 20);  // middle piece
    EXPECT_FLOAT_EQ(out[4].corners[2].x, 380);
    out.clear();
    image->Populate({0, 0, 20, 300}, 1, out);  // narrower than both borders
    // Borders of 20 + 20 = 40 do not fit into a width of 20, so both are scaled by 20 / 40 and
    // become 10 wide.
    EXPECT_FLOAT_EQ(out[0].corners[2].x, 10);
}

// ---------------------------------------------------------- to the overlay

TEST(UIRendererQuads, TurnedAndMirroredQuadsBecomeRectanglesWithARotation) {
    UIQuad q;
    q.corners = {Vector2{0, 0}, Vector2{0, 100}, Vector2{-50, 100}, Vector2{-50, 0}};  // 200x? turned 90
    q.uvs = {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    OverlayQuad o = UIRenderer::ToOverlay(q, nullptr);
    // The edge from corner 0 to corner 1 is the quad's bottom. Here it runs straight up for 100,
    // giving the rotation of 90 and the width of 100; the next edge gives the height of 50. The
    // rectangle is the unturned one about the same centre, (-25, 50).
    EXPECT_NEAR(o.rotation, 90, 1e-3f);
    EXPECT_NEAR(o.rect.width, 100, 1e-3f);
    EXPECT_NEAR(o.rect.height, 50, 1e-3f);
    EXPECT_NEAR(o.rect.x + o.rect.width / 2, -25, 1e-3f);
    EXPECT_NEAR(o.rect.y + o.rect.height / 2, 50, 1e-3f);
    // Mirrored left to right: the bottom edge runs leftwards, the left edge up.
    q.corners = {Vector2{100, 0}, Vector2{0, 0}, Vector2{0, 50}, Vector2{100, 50}};
    o = UIRenderer::ToOverlay(q, nullptr);
    // Either sign is the same half turn. A bottom edge running leftwards is read as that turn,
    // which also stands the picture on its head; the negative uv height below undoes this and
    // leaves only the mirroring.
    EXPECT_NEAR(std::fabs(o.rotation), 180, 1e-3f);
    EXPECT_FLOAT_EQ(o.uv.y, 1);  // turned 180 and flipped upright again
    EXPECT_FLOAT_EQ(o.uv.height, -1);
    q.radial = {0.4f, 2, false};
    o = UIRenderer::ToOverlay(q, nullptr);
    EXPECT_EQ(o.fill, FillMethod::Radial360);
    EXPECT_EQ(o.fillOrigin, 2);
    EXPECT_FALSE(o.fillClockwise);
}

struct Handover : UIFixture {
    Overlay2D overlay;
    UIRenderer renderer;
    void SetUp() override {
        UIFixture::SetUp();
        // Differs from the 1600 x 900 the event system starts with, so a test can tell whether
        // Submit passed the size on.
        overlay.SetScreenSize(800, 450);
    }
};

TEST_F(Handover, CanvasesThenImmediateTexturesAndTheScreenSizeIsLearnt) {
    GameObject* c = MakeCanvas("C", 0);
    AddImage(CreateStretched(world, "Back", &c->transform()), "engine.white");
    world.Frame(1.0f / 60);
    events->DrawTexture({0, 0, 100, 50}, "engine.white", {1, 0, 0, 1});
    renderer.Submit(world, overlay);
    EXPECT_EQ(events->screenPixels, (Vector2{800, 450}));
    const auto& quads = renderer.lastDrawList().quads;
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].corners[2].x, 800);  // the canvas fills the overlay's screen
    // Immediate rectangles are measured from the top-left corner.
    EXPECT_FLOAT_EQ(quads[1].corners[0].y, 400);
    EXPECT_FLOAT_EQ(quads[1].corners[2].y, 450);
    EXPECT_EQ(overlay.vertices().size(), 12u);
    world.Frame(1.0f / 60);
    renderer.Submit(world, overlay);
    EXPECT_EQ(renderer.lastDrawList().quads.size(), 1u) << "immediate drawing lasts one frame";
}

TEST_F(Handover, HeadlessOverlayGetsNothing) {
    MakeBox(MakeCanvas("C", 0), "B", {100, 100});
    overlay.recording = false;
    renderer.Submit(world, overlay);
    EXPECT_TRUE(overlay.vertices().empty());
    // Without recording, the size is not taken over either: the overlay's 800 x 450 must not
    // replace the old value.
    EXPECT_EQ(events->screenPixels, (Vector2{1600, 900}));
}

TEST_F(Handover, MissingPictureDrawsNothingAndIsReportedOnce) {
    GameObject* c = MakeCanvas("C", 0);
    AddImage(CreateUIObject(world, "A", &c->transform()), "no.such.picture");
    MakeBox(c, "Plain", {10, 10});
    renderer.Submit(world, overlay);
    renderer.Submit(world, overlay);
    // The overlay is not cleared between the two submits, so the box's two triangles add up: 6 + 6
    // vertices, and none from the missing picture.
    EXPECT_EQ(overlay.vertices().size(), 12u) << "the plain box, twice";
    int reports = 0;
    for (const auto& line : world.log.All()) reports += line.find("no.such.picture") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(Handover, ClippedQuadsArriveInsideTheirClip) {
    GameObject* c = MakeCanvas("C", 0);
    GameObject* view = MakeBox(c, "View", {200, 100});
    view->AddComponent<RectMask2D>();
    MakeBox(view, "Inside", {400, 400});
    MakeBox(c, "After", {50, 50});
    renderer.Submit(world, overlay);
    const auto& batches = overlay.batches();
    // View, Inside and After in turn. After lies at the centre, over Inside, so it cannot be moved
    // back into View's batch even where the texture and clip agree.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_FALSE(batches[0].clipped);
    EXPECT_TRUE(batches[1].clipped);
    EXPECT_FALSE(batches[2].clipped) << "the clip ends with the masked branch";
}

TEST_F(Handover, QuadsWhollyOutsideTheirClipAreLeftOut) {
    GameObject* c = MakeCanvas("C", 0);
    GameObject* view = MakeBox(c, "View", {200, 100});
    view->AddComponent<RectMask2D>();
    MakeBox(view, "Across", {100, 40}, {0, 50});
    MakeBox(view, "Below", {100, 40}, {0, -80});
    renderer.Submit(world, overlay);
    // The view reaches from y -50 to 50. Across spans 30 to 70 and is partly visible; Below spans
    // -100 to -60 and shows nothing. The list still holds all three, and it is the hand-over that
    // drops Below, leaving 2 * 6 vertices.
    EXPECT_EQ(renderer.lastDrawList().quads.size(), 3u);
    EXPECT_EQ(overlay.vertices().size(), 12u) << "the view and the entry across its edge";
}

}  // namespace
