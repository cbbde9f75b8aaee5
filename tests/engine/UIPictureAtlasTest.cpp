// Interface pictures on the font's atlas pages: the same pixels with their rim
// repeated round them, texture coordinates moved onto the page, and whatever
// would not look the same left on its own texture.
#include <gtest/gtest.h>

#include <cmath>

#include "UITestFixture.h"
#include "engine/font/Font.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/UIPictureAtlas.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/UITextures.h"

namespace {

using namespace engine;

// A 3 x 2 picture whose every pixel differs.
std::shared_ptr<Texture> Picture() {
    auto t = Texture::Create(3, 2);
    // Over three columns and two rows, red runs 0, 0.5, 1, green 0, 1 and alpha 0.25, 0.5, 0.75.
    // Some of these fall between byte levels (0.5 is 127.5 of 255), so the pixel test compares
    // with GetPixel of a fresh Picture and not with this formula.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) t->SetPixel(x, y, Color(x / 2.0f, y / 1.0f, 0.5f, 0.25f + 0.25f * x));
    return t;
}

// Copies only the texture name and the texture coordinates, which are what these tests look at;
// the other fields of the UIQuad keep their defaults.
UIQuad QuadOf(const std::string& texture, Rect uv = {0, 0, 1, 1}) {
    LocalQuad l = MakeLocalQuad({0, 0, 10, 10}, uv, Color::white(), texture);
    UIQuad q;
    q.texture = l.texture;
    q.uvs = l.uvs;
    return q;
}

// The atlas is built on the font, so the font has to be declared first: members are constructed in
// this order and destroyed in reverse, which keeps the font alive for as long as the atlas.
struct PictureAtlas : ::testing::Test {
    Font font{std::vector<FontChoice>{}};
    UIPictureAtlas atlas{font};
    void SetUp() override { TextureLibrary::Register("test.atlas.picture", Picture); }
    void TearDown() override { TextureLibrary::Unregister("test.atlas.picture"); }
    const AtlasPage& Page() const { return font.atlas().pages().at(0); }
    Color PageAt(int x, int y) const {
        // Four bytes a pixel, row after row: on a page 512 wide, pixel (2, 1) starts at byte (512
        // + 2) * 4 = 2056. This reads the atlas's own page, not the published texture, so it also
        // shows what was placed after the last Publish.
        const uint8_t* p = &Page().rgba[(static_cast<size_t>(y) * Page().width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

TEST_F(PictureAtlas, PixelsAndTheirRimLandOnThePageWhereTheQuadNowLooks) {
    UIQuad q = QuadOf("test.atlas.picture", {0.5f, 0, 0.5f, 1});  // the right half, as a slice would take
    atlas.Place(q);
    atlas.Publish();
    EXPECT_EQ(q.texture, FontPageTextureName(font, 0));
    const float size = static_cast<float>(Page().width);
    // The quad starts 1.5 pixels into the three-pixel picture, so taking 1.5 off gives the
    // picture's left edge, and the added 0.5 turns the cast into rounding. A picture at column 10
    // gives 11.5 - 1.5 + 0.5 = 10.5, cut to 10.
    const int x0 = static_cast<int>(q.uvs[0].x * size - 1.5f + 0.5f);  // the picture starts half way before
    const int y0 = static_cast<int>(q.uvs[0].y * size + 0.5f);
    auto pic = Picture();
    // Runs one pixel past the 3 x 2 picture on each side, so the rim and its corners are compared
    // too.
    for (int y = -1; y <= 2; ++y)
        for (int x = -1; x <= 3; ++x) {
            Color want = pic->GetPixel(x, y);  // clamps, as a texture of its own is sampled
            Color got = PageAt(x0 + x, y0 + y);
            EXPECT_NEAR(got.r, want.r, 1e-6) << x << "," << y;
            EXPECT_NEAR(got.a, want.a, 1e-6) << x << "," << y;
        }
    // uvs[0] and uvs[2] are opposite corners. Half of three pixels is 1.5 and the full height is
    // 2, so the slice still covers the same pixels as before the move.
    EXPECT_NEAR((q.uvs[2].x - q.uvs[0].x) * size, 1.5f, 1e-3);
    EXPECT_NEAR((q.uvs[2].y - q.uvs[0].y) * size, 2, 1e-3);
    auto pageTexture = TextureLibrary::Get(q.texture);
    ASSERT_TRUE(pageTexture);
    EXPECT_TRUE(pageTexture->pixels() == Page().rgba) << "published for drawing";

    UIQuad plain = QuadOf("");
    atlas.Place(plain);
    EXPECT_EQ(plain.texture, q.texture) << "plain colour comes from the same page";
    const Color white =
        PageAt(static_cast<int>(plain.uvs[0].x * size), static_cast<int>(plain.uvs[0].y * size));
    EXPECT_EQ(white.a, 1);
    EXPECT_EQ(white.r, 1);
    // Opposite corners share one x, so the sampled spot has no width and filtering cannot drift
    // into a neighbouring picture, however wide the box is drawn.
    EXPECT_EQ(plain.uvs[0].x, plain.uvs[2].x);
}

TEST_F(PictureAtlas, WhatWouldNotLookTheSameKeepsItsOwnTexture) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Texture>()> make;
        Rect uv;
    };
    // Each entry has one reason to stay out: a side one pixel over the limit, mipmaps on a 3 x 2
    // picture, a repeating wrap mode, and coordinates 3 pictures wide, which on a shared page
    // would run on into the neighbours.
    const std::vector<Case> cases = {
        {"too big", [] { return Texture::Create(UIPictureAtlas::kMaxSide + 1, 4); }, {0, 0, 1, 1}},
        {"mipmapped, sides not in whole steps",
         [] {
             auto t = Picture();
             t->filter = FilterMode::Trilinear;
             return t;
         },
         {0, 0, 1, 1}},
        {"repeating",
         [] {
             auto t = Picture();
             t->wrap = WrapMode::Repeat;
             return t;
         },
         {0, 0, 1, 1}},
        {"tiled across the quad", Picture, {0, 0, 3, 1}},
    };
    for (const Case& c : cases) {
        TextureLibrary::Register("test.atlas.case", c.make);
        UIQuad q = QuadOf("test.atlas.case", c.uv);
        // Place rewrites the quad it is given, so a copy is needed to show that the coordinates
        // were left alone.
        const UIQuad before = q;
        atlas.Place(q);
        EXPECT_EQ(q.texture, "test.atlas.case") << c.what;
        EXPECT_EQ(q.uvs[2].x, before.uvs[2].x) << c.what;
        TextureLibrary::Unregister("test.atlas.case");
    }
    UIQuad missing = QuadOf("test.atlas.none");
    atlas.Place(missing);
    EXPECT_EQ(missing.texture, "test.atlas.none") << "left for the renderer to report";
}

TEST_F(PictureAtlas, MipmappedPicturesShareMipmappedPagesInWholeSteps) {
    // Two steps wide and one high, so both sides are whole steps and the picture qualifies for a
    // mipmapped page, unlike the 3 x 2 one above.
    auto make = [] {
        auto t =
            Texture::Create(2 * UIPictureAtlas::kMipmapStep, UIPictureAtlas::kMipmapStep, Color(0, 0, 1, 1));
        t->filter = FilterMode::Trilinear;
        return t;
    };
    TextureLibrary::Register("test.atlas.mip1", make);
    TextureLibrary::Register("test.atlas.mip2", make);
    UIQuad a = QuadOf("test.atlas.mip1"), b = QuadOf("test.atlas.mip2"), text = QuadOf("test.atlas.picture");
    atlas.Place(a);
    atlas.Place(b);
    atlas.Place(text);
    atlas.Publish();
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_NE(a.texture, text.texture) << "bilinear pictures stay with the glyphs";
    auto page = TextureLibrary::Get(a.texture);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->filter, FilterMode::Trilinear);
    for (const UIQuad* q : {&a, &b}) {
        const float x = q->uvs[0].x * page->width(), y = q->uvs[0].y * page->height();
        // Coordinates times page size give the picture's first corner in pixels, which has to fall
        // on a multiple of the step on both axes.
        EXPECT_NEAR(std::fmod(x, UIPictureAtlas::kMipmapStep), 0, 1e-3) << x;
        EXPECT_NEAR(std::fmod(y, UIPictureAtlas::kMipmapStep), 0, 1e-3) << y;
        // The column just left of the picture must repeat its blue edge.
        EXPECT_EQ(page->GetPixel(static_cast<int>(x) - 1, static_cast<int>(y)), Color(0, 0, 1, 1))
            << "the rim";
    }
    TextureLibrary::Unregister("test.atlas.mip1");
    TextureLibrary::Unregister("test.atlas.mip2");
    const std::string pageName = a.texture;
    {
        UIPictureAtlas other(font);  // another renderer's atlas: pages of its own, gone with it
        UIQuad c = QuadOf("test.atlas.picture");
        other.Place(c);
        EXPECT_EQ(c.texture, text.texture) << "the font's pages are shared";
    }
    // Destroying the second atlas must take away only its own pages, so the first one's mipmapped
    // page is still registered here.
    EXPECT_TRUE(TextureLibrary::Has(pageName));
}

TEST(PictureAtlasPages, GoWithTheAtlas) {
    Font font{std::vector<FontChoice>{}};
    std::string page;
    TextureLibrary::Register("test.atlas.mip", [] {
        auto t = Texture::Create(UIPictureAtlas::kMipmapStep, UIPictureAtlas::kMipmapStep);
        t->filter = FilterMode::Trilinear;
        return t;
    });
    {
        // The inner block ends the atlas's life before the last check, while the page's name, kept
        // outside it, can still be looked up.
        UIPictureAtlas atlas(font);
        UIQuad q = QuadOf("test.atlas.mip");
        atlas.Place(q);
        atlas.Publish();
        page = q.texture;
        EXPECT_TRUE(TextureLibrary::Has(page));
    }
    EXPECT_FALSE(TextureLibrary::Has(page));
    TextureLibrary::Unregister("test.atlas.mip");
}

TEST_F(PictureAtlas, APictureChangedAfterItWasCopiedIsDrawnFromItselfFromThenOn) {
    UIQuad q = QuadOf("test.atlas.picture");
    atlas.Place(q);
    EXPECT_NE(q.texture, "test.atlas.picture");
    // The library hands out the shared texture the atlas copied from, so drawing into it and
    // calling Apply makes the copy on the page out of date.
    auto tex = TextureLibrary::Get("test.atlas.picture");
    tex->SetPixel(0, 0, Color(1, 0, 0, 1));
    tex->Apply();
    // Two rounds, because an atlas that noticed the change only once would pass the first and copy
    // the picture again in the second.
    for (int frame = 0; frame < 2; ++frame) {
        UIQuad again = QuadOf("test.atlas.picture");
        atlas.Place(again);
        EXPECT_EQ(again.texture, "test.atlas.picture") << "frame " << frame;
    }
    TextureLibrary::Release("test.atlas.picture");  // made anew: still not copied again
    UIQuad remade = QuadOf("test.atlas.picture");
    atlas.Place(remade);
    EXPECT_EQ(remade.texture, "test.atlas.picture");
}

struct ScreenDraws : uitest::UIFixture {};

TEST_F(ScreenDraws, PicturesPlainBoxesAndTextOfAScreenTakeOneDraw) {
    TextureLibrary::Register("test.atlas.picture", Picture);
    GameObject* c = MakeCanvas("C", 0);
    AddImage(CreateUIObject(world, "A", &c->transform(), {0.5f, 0.5f}, {40, 40}, {-200, 0}),
             "test.atlas.picture");
    // The plain box and the text sit between two uses of the same picture, so a renderer that
    // changed texture for them would need several batches.
    MakeBox(c, "Plain", {30, 30}, {0, 100});
    AddText(CreateUIObject(world, "T", &c->transform(), {0.5f, 0.5f}, {300, 60}, {0, -100}), "Score 4 : 2",
            30);
    AddImage(CreateUIObject(world, "B", &c->transform(), {0.5f, 0.5f}, {40, 40}, {200, 0}),
             "test.atlas.picture");
    Frame();
    Overlay2D overlay;
    overlay.SetScreenSize(1600, 900);
    UIRenderer renderer;
    renderer.Submit(world, overlay);
    EXPECT_EQ(overlay.batches().size(), 1u);
    // At six vertices a box, the three boxes alone give 18, so anything above that comes from the
    // glyphs. Without this the single batch could be had by drawing no text.
    EXPECT_GT(overlay.vertices().size(), 18u);
    TextureLibrary::Unregister("test.atlas.picture");
}

}  // namespace
