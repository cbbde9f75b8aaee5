// The stands as cards over a painted crowd, and a stadium built headless
// painting none of its pictures.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "scenes/art/StandArt.h"
#include "tests/scenes/ArtSceneBits.h"

namespace toop::art {
namespace {

const engine::Texture* MainTexture(engine::Transform* root, const std::string& name, int submesh = 0) {
    engine::Transform* t = root->Find(name);
    auto* r = t ? t->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    return r && r->MaterialFor(submesh) ? r->MaterialFor(submesh)->mainTexture.get() : nullptr;
}

TEST(ArtStandsTest, EachStandIsAFewCardsAndTheStadiumsPicturesWaitToBeDrawn) {
    for (const StadiumLayout& layout : StadiumLayouts()) {
        // Pictures that other tests of this process drew stay made: start these afresh.
        for (const char* name : {"StandFar", "StandNear", "StandEast", "StandWest"})
            engine::TextureLibrary::Release("art.crowd." + layout.sceneName + "." + name);
        engine::TextureLibrary::Release("art.pitch." + layout.sceneName + ".Floor1");
        engine::TextureLibrary::Release("art.boards");
        engine::World w;
        w.log.echo = false;
        const StadiumArtObjects art = testing::BuildArtStadium(w, layout, testing::MatchCameraViews()[0]);
        engine::Transform* root = &art.root->transform();
        for (const char* name : {"StandFar", "StandNear", "StandEast", "StandWest"}) {
            SCOPED_TRACE(layout.sceneName + " " + name);
            auto* r = root->Find(name)->gameObject().GetComponent<engine::MeshRenderer>();
            ASSERT_TRUE(r && r->mesh);
            // A tier is a card on a body: no crowd of meshes (before, a stand had thousands of triangles).
            EXPECT_LT(r->mesh->data().indices.size() / 3, 400u);
            const engine::Texture* crowd = MainTexture(root, name);
            ASSERT_NE(crowd, nullptr);
            EXPECT_FALSE(crowd->made()) << "painted before anything drew it";
        }
        const auto& grass = art.floor->GetComponent<engine::MeshRenderer>()->material()->mainTexture;
        ASSERT_TRUE(grass);
        EXPECT_FALSE(grass->made());
        const engine::Texture* boards = MainTexture(root, "AdBoards", 1);
        ASSERT_NE(boards, nullptr);
        EXPECT_FALSE(boards->made());
    }
}

TEST(ArtStandsTest, TheCrowdPictureHasARowOfSeatsAndSupportersAndAWhitePatch) {
    StandSpec stand;
    stand.length = 30;
    stand.tiers = 2;
    stand.rowsPerTier = 4;
    auto picture = PaintStandCrowd(stand, 7);
    ASSERT_TRUE(picture);
    const int seats = static_cast<int>(stand.length / stand.seatSpacing);
    EXPECT_EQ(picture->width() % seats, 0);
    std::set<uint32_t> colours;
    int seatPixels = 0;
    const auto& px = picture->pixels();
    const int crowdRows = picture->height() * 3 / 4;  // well inside the rows, below the patch
    for (int y = 0; y < crowdRows; ++y)
        for (int x = 0; x < picture->width(); ++x) {
            const uint8_t* p = &px[(static_cast<size_t>(y) * picture->width() + x) * 4];
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
            const engine::Color c = picture->GetPixel(x, y);
            seatPixels +=
                std::abs(c.r - stand.seatColor.r) < 0.01f && std::abs(c.b - stand.seatColor.b) < 0.01f;
        }
    EXPECT_GT(colours.size(), 40u) << "shirts, skins and seats of a mixed crowd";
    EXPECT_GT(seatPixels, 0) << "a quarter of the seats are empty";
    EXPECT_EQ(picture->GetPixel(picture->width() / 2, picture->height() - 2), engine::Color::white());
    // The same seed paints the same crowd; another seed another.
    EXPECT_EQ(PaintStandCrowd(stand, 7)->pixels(), px);
    EXPECT_NE(PaintStandCrowd(stand, 8)->pixels(), px);

    // The mesh's plain parts sample the patch; its cards the rows.
    const engine::MeshData mesh = BuildStandMesh(stand);
    int onRows = 0;
    for (const engine::Vertex& v : mesh.vertices) {
        const engine::Color c = picture->GetPixel(static_cast<int>(v.uv.x * picture->width()),
                                                  static_cast<int>(v.uv.y * picture->height()));
        if (!(v.color == engine::Color::white())) {
            EXPECT_EQ(c, engine::Color::white());
        }
        onRows += v.color == engine::Color::white() && v.normal.y > 0.5f && v.normal.z < 0;
    }
    EXPECT_EQ(onRows, 4 * stand.tiers) << "one card a tier, facing the pitch and the sky";
}

}  // namespace
}  // namespace toop::art
