// The 2D overlay: submission order is drawing order wherever quads overlap,
// batches break only where the texture or clip changes under a later quad,
// and fills cover exactly the asked-for part.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/NullRenderer.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

class RenderOverlayTest : public ::testing::Test {
protected:
    Overlay2D overlay;
    std::shared_ptr<Texture> atlas = Texture::Create(4, 4), icon = Texture::Create(2, 2);
    void SetUp() override {
        overlay.SetScreenSize(1600, 900);
        overlay.SetCanvasSize({1600, 900});
    }
    // Area covered by the triangles, in canvas units (from clip space back).
    float CoveredArea(uint32_t first = 0, uint32_t count = UINT32_MAX) const {
        const auto& v = overlay.vertices();
        count = std::min<uint32_t>(count, static_cast<uint32_t>(v.size()) - first);
        float area = 0;
        for (uint32_t i = first; i + 2 < first + count + 0; i += 3) {
            Vector2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area * (1600 / 2.0f) * (900 / 2.0f);
    }
    Vector2 Centroid() const {
        Vector2 sum;
        for (const OverlayVertex& v : overlay.vertices()) sum = sum + v.position;
        sum = sum / static_cast<float>(overlay.vertices().size());
        return {(sum.x + 1) * 800, (sum.y + 1) * 450};
    }
};

TEST_F(RenderOverlayTest, QuadsJoinTheirTexturesLastBatchUnlessTheyOverlapWhatCameBetween) {
    overlay.DrawTexture({0, 0, 10, 10}, atlas.get());
    overlay.DrawTexture({10, 0, 10, 10}, atlas.get());  // same texture: same batch
    overlay.DrawTexture({20, 0, 10, 10}, icon.get());
    overlay.DrawTexture({30, 0, 10, 10}, atlas.get());  // touches the icon only along an edge: joins
    overlay.DrawTexture({25, 5, 10, 10}, atlas.get());  // over the icon: a new batch, drawn last
    overlay.DrawTexture({100, 0, 10, 10}, icon.get());  // clear of the atlas quad above the icon
    const auto& b = overlay.batches();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].texture, atlas.get());
    EXPECT_EQ(b[0].vertexCount, 18u);
    EXPECT_EQ(b[1].texture, icon.get());
    EXPECT_EQ(b[1].firstVertex, 18u);
    EXPECT_EQ(b[1].vertexCount, 12u);
    EXPECT_EQ(b[2].texture, atlas.get());
    EXPECT_EQ(b[2].firstVertex, 30u);
    ASSERT_EQ(overlay.vertices().size(), 36u);
    // The quad at x 30 is drawn right after the first two, before the icon.
    EXPECT_NEAR((overlay.vertices()[12].position.x + 1) * 800, 30, 1e-3);
    overlay.Clear();
    EXPECT_TRUE(overlay.batches().empty());
    EXPECT_TRUE(overlay.vertices().empty());
}

TEST_F(RenderOverlayTest, RowsOfEntriesShareOneBatchATextureAndKeepEachEntrysLayers) {
    // Each entry of a list: a tile, a picture over it, a badge over the picture.
    for (int k = 0; k < 5; ++k) {
        const float y = 20.0f * k;
        overlay.DrawTexture({0, y, 30, 18}, atlas.get());
        overlay.DrawTexture({15, y + 2, 10, 10}, icon.get());
        overlay.DrawTexture({20, y + 5, 5, 5}, atlas.get());
    }
    const auto& b = overlay.batches();
    ASSERT_EQ(b.size(), 3u) << "the tiles, the pictures, the badges";
    EXPECT_EQ(b[0].texture, atlas.get());
    EXPECT_EQ(b[1].texture, icon.get());
    EXPECT_EQ(b[2].texture, atlas.get());
    for (const OverlayBatch& batch : b) EXPECT_EQ(batch.vertexCount, 30u);
}

TEST_F(RenderOverlayTest, CanvasUnitsSpanTheScreenWhateverItsPixelSize) {
    overlay.SetCanvasSize({1600, 900});
    overlay.DrawTexture({800, 450, 800, 450}, nullptr);  // the top-right quarter
    float minX = 1, minY = 1;
    for (const OverlayVertex& v : overlay.vertices())
        minX = std::min(minX, v.position.x), minY = std::min(minY, v.position.y);
    EXPECT_NEAR(minX, 0, 1e-6);
    EXPECT_NEAR(minY, 0, 1e-6);
    EXPECT_NEAR(CoveredArea(), 800 * 450, 1);
}

TEST_F(RenderOverlayTest, LinearFillsShrinkTheQuadAndItsUvFromTheOrigin) {
    struct Case {
        FillMethod fill;
        int origin;
        Rect expectUv;
    };
    const Case cases[] = {{FillMethod::Horizontal, 0, {0, 0, 0.3f, 1}},
                          {FillMethod::Horizontal, 1, {0.7f, 0, 0.3f, 1}},
                          {FillMethod::Vertical, 0, {0, 0, 1, 0.3f}},
                          {FillMethod::Vertical, 1, {0, 0.7f, 1, 0.3f}}};
    for (const Case& c : cases) {
        overlay.Clear();
        OverlayQuad q;
        q.rect = {100, 100, 200, 100};
        q.fill = c.fill;
        q.fillOrigin = c.origin;
        q.fillAmount = 0.3f;
        overlay.Draw(q);
        float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
        for (const OverlayVertex& v : overlay.vertices()) {
            u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
            v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
        }
        EXPECT_NEAR(u0, c.expectUv.x, 1e-5) << int(c.fill) << "/" << c.origin;
        EXPECT_NEAR(u1 - u0, c.expectUv.width, 1e-5);
        EXPECT_NEAR(v0, c.expectUv.y, 1e-5);
        EXPECT_NEAR(v1 - v0, c.expectUv.height, 1e-5);
        EXPECT_NEAR(CoveredArea(), 200 * 100 * 0.3f, 1);
    }
}

TEST_F(RenderOverlayTest, RadialFillCoversItsAngleStartingAtTheOrigin) {
    // The fill sweeps an angle about the centre of a 200 x 200 quad: an eighth
    // of a turn from an edge middle reaches a corner, so multiples of 1/8 cover
    // that share of the area; 0.1 of a turn (36 degrees) covers a thin wedge.
    const float wedge36 = 0.5f * 100 * 100 * std::tan(36 * kDeg2Rad);
    struct Case {
        float amount;
        int origin;
        bool clockwise;
        float area;
        Vector2 side;
    };  // side of the centre
    const Case cases[] = {
        {0.25f, 0, true, 10000, {-1, -1}},  // from the bottom, clockwise: the bottom-left quarter
        {0.25f, 0, false, 10000, {1, -1}},  // anticlockwise: bottom-right
        {0.25f, 2, true, 10000, {1, 1}},    // from the top, clockwise: top-right
        {0.5f, 3, true, 20000, {0, 1}},     // from the left, clockwise: the top half
        {0.875f, 1, true, 35000, {0, 0}},         {0.1f, 0, true, wedge36, {-1, -1}},
        {0.9f, 1, true, 40000 - wedge36, {0, 0}},
    };
    for (const Case& c : cases) {
        overlay.Clear();
        OverlayQuad q;
        q.rect = {700, 350, 200, 200};
        q.fill = FillMethod::Radial360;
        q.fillAmount = c.amount;
        q.fillOrigin = c.origin;
        q.fillClockwise = c.clockwise;
        overlay.Draw(q);
        EXPECT_NEAR(CoveredArea(), c.area, 2) << c.amount << " from " << c.origin;
        Vector2 g = Centroid() - Vector2{800, 450};
        if (c.side.x != 0) {
            EXPECT_GT(g.x * c.side.x, 5) << c.amount << " from " << c.origin;
        }
        if (c.side.y != 0) {
            EXPECT_GT(g.y * c.side.y, 5) << c.amount << " from " << c.origin;
        }
    }
    overlay.Clear();
    OverlayQuad empty;
    empty.rect = {0, 0, 10, 10};
    empty.fill = FillMethod::Radial360;
    empty.fillAmount = 0;
    overlay.Draw(empty);
    EXPECT_TRUE(overlay.vertices().empty());
}

TEST_F(RenderOverlayTest, RotationTurnsAboutThePivotAndKeepsTheArea) {
    OverlayQuad q;
    q.rect = {700, 400, 200, 100};
    q.rotation = 90;
    overlay.Draw(q);
    EXPECT_NEAR(CoveredArea(), 200 * 100, 1);
    Vector2 g = Centroid();
    EXPECT_NEAR(g.x, 800, 1e-2);
    EXPECT_NEAR(g.y, 450, 1e-2);
    float maxY = -1;
    for (const OverlayVertex& v : overlay.vertices()) maxY = std::max(maxY, (v.position.y + 1) * 450);
    EXPECT_NEAR(maxY, 550, 1e-2) << "turned upright, the 200-wide quad reaches 100 above its centre";
}

TEST_F(RenderOverlayTest, ClipsNestAndSplitBatches) {
    overlay.DrawTexture({0, 0, 10, 10}, atlas.get());
    overlay.PushClip({0, 0, 800, 900});
    overlay.PushClip({400, 0, 800, 450});  // inside the outer clip: x 400..800, y 0..450
    overlay.DrawTexture({0, 0, 10, 10}, atlas.get());
    overlay.PopClip();
    overlay.PopClip();
    overlay.DrawTexture({0, 0, 10, 10}, atlas.get());
    const auto& b = overlay.batches();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_FALSE(b[0].clipped);
    EXPECT_TRUE(b[1].clipped);
    EXPECT_NEAR(b[1].clip.x, 0.25f, 1e-6);
    EXPECT_NEAR(b[1].clip.width, 0.25f, 1e-6);
    EXPECT_NEAR(b[1].clip.height, 0.5f, 1e-6);
    EXPECT_FALSE(b[2].clipped);
}

TEST(RenderNullRenderer, RecordsNothingAndSavesNothing) {
    NullRenderer r;
    r.overlay().DrawTexture({0, 0, 10, 10}, nullptr);
    EXPECT_TRUE(r.overlay().vertices().empty());
    EXPECT_TRUE(r.headless());
    std::string error;
    EXPECT_FALSE(r.SaveScreenshot("/tmp/never.png", &error));
    EXPECT_NE(error.find("headless"), std::string::npos);
}

}  // namespace
}  // namespace engine
