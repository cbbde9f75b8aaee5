// Every picture the shipped content names is made by the art, and the
// pictures that tell items apart do tell them apart.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "data/ContentLoader.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "scenes/art/ArtTextures.h"
#include "scenes/art/FloorArt.h"
#include "scenes/art/FootballerBody.h"
#include "scenes/art/KitArt.h"

namespace toop::art {
namespace {

using engine::TextureLibrary;

// Loads the shipped content once for the suite, registers the art painters with it, then asks the
// texture library for pictures by name and judges them by their pixels. The tests share the
// content through static pointers, filled before the first test and freed after the last. One
// helper gathers the names the content uses and another measures how much of a picture shows.
// Painted pixels are compared with the kits' colours, with each other or with the floor tile they
// sample, and the hair test uses a world of its own.
class ArtTexturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        contents = new ScriptableObjects::Contents;
        graphics = new UIGraphicContents;
        // LoadContent fills these two as well, but no test reads them, so they end with this
        // function.
        ScriptableObjects::GameplayData gameplay;
        UITextContents texts;
        ScriptableObjects::LoadContent(std::string(TOOP_SOURCE_DIR) + "/content", *contents, gameplay, texts,
                                       *graphics);
        // Has to follow LoadContent: before it, the contents and graphics passed here have nothing
        // loaded into them.
        RegisterArtTextures(*contents, graphics);
    }
    static void TearDownTestSuite() {
        delete contents;
        delete graphics;
    }
    // Static because gtest builds a new fixture object for each test; plain members would not
    // outlive the first one.
    static ScriptableObjects::Contents* contents;
    static UIGraphicContents* graphics;

    // Every picture name the content uses, gathered field by field, with where it came from.
    static std::map<std::string, std::string> NamesInContent() {
        std::map<std::string, std::string> n;
        // Blank names are skipped. emplace keeps the first entry for a repeated name, so a failure
        // message points at the first field that uses it and the map's size counts distinct names.
        auto add = [&](const std::string& name, const std::string& where) {
            if (!name.empty()) n.emplace(name, where);
        };
        const auto& c = *contents;
        for (size_t i = 0; i < c.m_Balls.size(); ++i)
            add(c.m_Balls[i]->m_Icon, "m_Balls[" + std::to_string(i) + "].m_Icon");
        for (size_t i = 0; i < c.m_Floors.size(); ++i) {
            add(c.m_Floors[i]->m_Icon, "m_Floors[" + std::to_string(i) + "].m_Icon");
            add(c.m_Floors[i]->m_FloorTexture, "m_Floors[" + std::to_string(i) + "].m_FloorTexture");
        }
        for (size_t i = 0; i < c.m_Kits.size(); ++i) {
            add(c.m_Kits[i]->m_Icon, "m_Kits[" + std::to_string(i) + "].m_Icon");
            add(c.m_Kits[i]->m_KitMaterial.mainTexture, "m_Kits[" + std::to_string(i) + "].m_KitMaterial");
            add(c.m_Kits[i]->m_GKMaterial.mainTexture, "m_Kits[" + std::to_string(i) + "].m_GKMaterial");
        }
        for (size_t i = 0; i < c.m_Players.size(); ++i) {
            add(c.m_Players[i]->m_Icon, "m_Players[" + std::to_string(i) + "].m_Icon");
            add(c.m_Players[i]->m_SkinTexture, "m_Players[" + std::to_string(i) + "].m_SkinTexture");
        }
        for (size_t i = 0; i < c.m_Stadiums.size(); ++i)
            add(c.m_Stadiums[i]->m_Icon, "m_Stadiums[" + std::to_string(i) + "].m_Icon");
        for (size_t i = 0; i < c.m_Weathers.size(); ++i)
            add(c.m_Weathers[i]->m_Icon, "m_Weathers[" + std::to_string(i) + "].m_Icon");
        for (size_t i = 0; i < c.m_DailyRewards.size(); ++i)
            add(c.m_DailyRewards[i].m_Reward.m_Icon,
                "m_DailyRewards[" + std::to_string(i) + "].m_Reward.m_Icon");
        for (size_t i = 0; i < c.m_Achievements.size(); ++i) {
            add(c.m_Achievements[i].m_Icon, "m_Achievements[" + std::to_string(i) + "].m_Icon");
            add(c.m_Achievements[i].m_Reward.m_Icon,
                "m_Achievements[" + std::to_string(i) + "].m_Reward.m_Icon");
        }
        for (size_t i = 0; i < c.m_WheelRewards.size(); ++i)
            add(c.m_WheelRewards[i].m_Icon, "m_WheelRewards[" + std::to_string(i) + "].m_Icon");
        for (size_t i = 0; i < graphics->m_Graphics.size(); ++i)
            add(graphics->m_Graphics[i], "m_Graphics[" + std::to_string(i) + "]");
        return n;
    }

    // Share of pixels that are not fully transparent.
    static float Coverage(const engine::Texture& t) {
        int shown = 0;
        // Pixels are four bytes each with alpha last, so the walk starts at 3 and steps by 4. In a
        // 16 by 16 picture it reads bytes 3, 7 and so on to 1023, 256 alphas in all. Even an alpha
        // of 1 counts as shown.
        for (size_t i = 3; i < t.pixels().size(); i += 4) shown += t.pixels()[i] > 0;
        // The cast comes before the division; whole-number division would give 0 for any picture
        // not fully covered.
        return float(shown) / (t.width() * t.height());
    }
};

ScriptableObjects::Contents* ArtTexturesTest::contents = nullptr;
UIGraphicContents* ArtTexturesTest::graphics = nullptr;

TEST_F(ArtTexturesTest, EveryPictureTheContentNamesIsPaintedAndNotBlank) {
    auto names = NamesInContent();
    // Guards the loop below, which would pass without checking anything if the content came back
    // empty.
    ASSERT_GT(names.size(), 90u);
    for (const auto& [name, where] : names) {
        std::string error;
        auto tex = TextureLibrary::Get(name, &error);
        ASSERT_TRUE(tex) << where << ": " << error;
        EXPECT_GE(tex->width(), 16) << where;
        // For a 16 by 16 picture the limit is 38.4 pixels, so 39 must show.
        EXPECT_GT(Coverage(*tex), 0.15f) << where << " (\"" << name << "\") is nearly empty";
    }
    // The helper that lists them for other code finds the same names.
    std::set<std::string> listed;
    // The check goes one way: each name gathered above must be listed, while extra names in the
    // list are allowed.
    for (const auto& n : ArtTextureNamesUsedBy(*contents, graphics)) listed.insert(n);
    for (const auto& [name, where] : names) EXPECT_TRUE(listed.count(name)) << where;
}

TEST_F(ArtTexturesTest, EveryHairTheFootballersWearIsATemplate) {
    engine::World world;
    world.log.echo = false;
    // Templates belong to the world they are registered in, so this comes before any lookup in it.
    RegisterHairTemplates(world);
    for (const auto& p : contents->m_Players) {
        ASSERT_TRUE(world.HasTemplate(p->m_HairPrefab)) << p->m_Icon << " wears " << p->m_HairPrefab;
        // A registered template could still draw nothing, so one is instantiated and must carry a
        // mesh renderer.
        engine::GameObject* hair = world.Instantiate(p->m_HairPrefab);
        ASSERT_TRUE(hair);
        EXPECT_TRUE(hair->GetComponent<engine::MeshRenderer>()) << p->m_HairPrefab;
    }
}

// Pictures that stand for different things must not come out the same.
TEST_F(ArtTexturesTest, PicturesOfDifferentItemsDiffer) {
    // Pictures are compared only within a group; a portrait is never held against a logo.
    struct Group {
        const char* what;
        std::vector<std::string> names;
    };
    std::vector<Group> groups(4);
    groups[0].what = "club logos";
    groups[1].what = "kit textures";
    groups[2].what = "portraits";
    groups[3].what = "ball icons";
    for (const auto& k : contents->m_Kits) {
        groups[0].names.push_back(k->m_Icon);
        // Asks KitTextureName instead of reading mainTexture, so a kit that names no texture is
        // compared too.
        groups[1].names.push_back(KitTextureName(k->m_KitMaterial));
    }
    for (const auto& p : contents->m_Players) groups[2].names.push_back(p->m_Icon);
    for (const auto& b : contents->m_Balls) groups[3].names.push_back(b->m_Icon);
    for (const Group& g : groups) {
        // Keyed by the pixels as bytes of a string: GCC 12 at -O3 gives a false
        // -Wstringop-overread on comparing vectors of bytes.
        std::map<std::string, std::string> seen;
        for (const std::string& n : g.names) {
            auto tex = TextureLibrary::Get(n);
            ASSERT_TRUE(tex) << n;
            const auto& px = tex->pixels();
            // emplace refuses bytes already seen and returns the earlier entry, which gives the
            // message the other picture's name. Two items sharing one picture name fail here as
            // well.
            auto [it, fresh] = seen.emplace(std::string(px.begin(), px.end()), n);
            EXPECT_TRUE(fresh) << g.what << ": " << n << " looks exactly like " << it->second;
        }
    }
}

TEST_F(ArtTexturesTest, KitTexturesFollowTheKitsColours) {
    // The shirt's middle shows the main colour, the shorts patch the second one.
    for (const auto& k : contents->m_Kits) {
        const auto& d = k->m_KitMaterial;
        auto tex = TextureLibrary::Get(KitTextureName(d));
        ASSERT_TRUE(tex);
        // Adds up the differences of red, green and blue and ignores alpha. Being off by 0.08 in
        // each channel sums to 0.24 and passes; 0.09 in each sums to 0.27 and fails.
        auto near = [](engine::Color a, engine::Color b) {
            return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.25f;
        };
        // Texture coordinates run from 0 to 1 and are scaled to whole pixels, rounding down: 0.5
        // on a 256 pixel side reads pixel 128.
        engine::Color shorts =
            tex->GetPixel(int(KitUv::kShorts.x * tex->width()), int(KitUv::kShorts.y * tex->height()));
        EXPECT_TRUE(near(shorts, d.secondary)) << k->m_TeamName;
        // Only a plain shirt is sure to show the main colour at its middle; a pattern may put
        // another one there.
        if (d.pattern == "plain") {
            engine::Vector2 uv = KitUv::Shirt(0.5f, 0.5f);
            EXPECT_TRUE(near(tex->GetPixel(int(uv.x * tex->width()), int(uv.y * tex->height())), d.color))
                << k->m_TeamName;
        }
    }
    // A kit without a texture name gets one made from its colours; the same colours give the same name.
    ScriptableObjects::MaterialDesc d;
    d.color = {0.1f, 0.2f, 0.3f, 1};
    d.pattern = "stripes";
    EXPECT_EQ(KitTextureName(d), KitTextureName(d));
    ScriptableObjects::MaterialDesc other = d;
    other.pattern = "hoops";
    EXPECT_NE(KitTextureName(d), KitTextureName(other));
    // This kit is put together here, not read from the content, and the library must still have a
    // picture for it.
    EXPECT_TRUE(TextureLibrary::Get(KitTextureName(other)));
}

TEST_F(ArtTexturesTest, FloorTexelsAreTheTilesOwnBytes) {
    // The shop's floor icons read the tile texel by texel from these instead of the whole tile.
    for (const std::string& name : FloorTextureNames()) {
        auto tile = TextureLibrary::Get(name);
        ASSERT_TRUE(tile) << name;
        // At the tile's own width every texel maps to itself, so the whole tile is compared; the
        // fixed sizes test the sampling.
        for (int texels : {128, 100, tile->width()}) {
            auto part = PaintFloorTexels(name, texels);
            ASSERT_TRUE(part) << name;
            // The sizes are asserted first because the byte offsets below are worked out from
            // them.
            ASSERT_EQ(part->width(), texels);
            ASSERT_EQ(part->height(), texels);
            const auto& whole = tile->pixels();
            const auto& some = part->pixels();
            for (int y = 0; y < texels; ++y)
                for (int x = 0; x < texels; ++x) {
                    // Multiplying before dividing keeps the position: on a 256 pixel tile with 100
                    // texels, x = 99 reads column 25344 / 100 = 253, while 99 / 100 first would
                    // give 0.
                    const int tx = x * tile->width() / texels, ty = y * tile->height() / texels;
                    // All four channels must match exactly, so blending neighbouring pixels would
                    // fail.
                    for (int k = 0; k < 4; ++k)
                        ASSERT_EQ(some[(static_cast<size_t>(y) * texels + x) * 4 + k],
                                  whole[(static_cast<size_t>(ty) * tile->width() + tx) * 4 + k])
                            << name << " " << texels << " at " << x << "," << y;
                }
        }
    }
    // An unknown floor name gives a null result, not a blank picture.
    EXPECT_FALSE(PaintFloorTexels("NoSuchFloor", 16));
}

}  // namespace
}  // namespace toop::art
