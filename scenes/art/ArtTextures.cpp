/*
 * Pairs the picture names in the content with functions that can paint them, then either hands the
 * pairs to the TextureLibrary or lists the names. Both public functions run the same walk, so a
 * picture source added there reaches registration and listing alike. The walk only builds
 * painters, and each owns copies of the data it needs, because it may run long after the walk has
 * ended. Names can come out empty or repeated, so both callers filter them.
 */
#include "scenes/art/ArtTextures.h"

#include <optional>
#include <set>

#include "engine/render/TextureLibrary.h"
#include "scenes/art/BoardArt.h"
#include "scenes/art/FloorArt.h"
#include "scenes/art/ItemIcons.h"
#include "scenes/art/KitArt.h"

namespace toop::art {

using engine::TextureLibrary;

namespace {

// Walks every picture name of the content with the painter that fits it.
template <class Visit>
void ForEachPicture(const ScriptableObjects::Contents& c, const UIGraphicContents* graphics, Visit visit) {
    for (size_t i = 0; i < c.m_Balls.size(); ++i) {
        int index = static_cast<int>(i);
        // The icon follows the ball template's look ("Ball3" is the third look).
        const std::string& t = c.m_Balls[i]->m_BallPrefab;
        // "Ball3" gives index 2, while "Ball0" or "Ball12" fails the test and leaves the ball its
        // position in the list.
        if (t.size() == 5 && t.rfind("Ball", 0) == 0 && t[4] >= '1' && t[4] <= '9') index = t[4] - '1';
        visit(c.m_Balls[i]->m_Icon, [index] { return PaintBallIcon(index); });
    }
    for (const auto& f : c.m_Floors) {
        std::string tex = f->m_FloorTexture;
        visit(f->m_Icon, [tex] { return PaintFloorIcon(tex); });
    }
    for (size_t i = 0; i < c.m_Kits.size(); ++i) {
        const ScriptableObjects::Kit* kit = c.m_Kits[i].get();
        ScriptableObjects::Kit copy = *kit;  // the painter outlives nothing it borrows
        int index = static_cast<int>(i);
        visit(kit->m_Icon, [copy, index] { return PaintClubLogo(copy, index); });
    }
    for (const auto& pl : c.m_Players) {
        const ScriptableObjects::Kit* club = nullptr;
        // The club is the kit whose default players include this very object, compared by pointer.
        // The loops do not break, so the !club test is what keeps the first match.
        for (const auto& k : c.m_Kits)
            for (const ScriptableObjects::Player* d : k->m_DefaultPlayers)
                if (d == pl.get() && !club) club = k.get();
        ScriptableObjects::Player player = *pl;
        std::optional<ScriptableObjects::Kit> kit;
        if (club) {
            kit.emplace();
            // Only the kit material is carried over; the other fields of this Kit keep their
            // defaults when the portrait is painted.
            kit->m_KitMaterial = club->m_KitMaterial;
        }
        // The pointer leads into the lambda's own copy of the kit; a player in no kit's list gets
        // nullptr.
        visit(pl->m_Icon, [player, kit] { return PaintPortrait(player, kit ? &*kit : nullptr); });
    }
    for (const auto& s : c.m_Stadiums) {
        // An unknown scene name falls back to the first layout, so the layout list must not be
        // empty.
        const StadiumLayout* found = FindStadiumLayout(s->m_SceneName);
        StadiumLayout layout = found ? *found : StadiumLayouts().front();
        visit(s->m_Icon, [layout] { return PaintStadiumIcon(layout); });
    }
    for (const auto& w : c.m_Weathers) {
        std::string n = w->m_Icon;
        visit(n, [n] { return PaintWeatherIcon(n); });
    }
    auto reward = [&](const ScriptableObjects::RewardData& r) {
        std::string n = r.m_Icon;
        visit(n, [n] { return PaintRewardIcon(n); });
    };
    for (const auto& d : c.m_DailyRewards) reward(d.m_Reward);
    for (const auto& a : c.m_Achievements) {
        std::string n = a.m_Icon;
        visit(n, [n] { return PaintAchievementIcon(n); });
        reward(a.m_Reward);
    }
    for (const auto& r : c.m_WheelRewards) reward(r);
    for (const auto& r : c.m_BoxRewards) reward(r);
    if (graphics)
        for (const std::string& n : graphics->m_Graphics) visit(n, [n] { return PaintMessagePicture(n); });
}

}  // namespace

void RegisterArtTextures(const ScriptableObjects::Contents& c, const UIGraphicContents* graphics) {
    RegisterFloorTextures();
    RegisterSkinTextures();
    RegisterBoardTexture();
    for (const auto& kit : c.m_Kits) {
        KitTextureName(kit->m_KitMaterial);
        KitTextureName(kit->m_GKMaterial);
    }
    // The walk's order decides who paints a shared name: one used by a daily reward and an
    // achievement gets the reward painter.
    std::set<std::string> done;
    ForEachPicture(c, graphics, [&](const std::string& name, engine::TextureGenerator gen) {
        if (name.empty() || !done.insert(name).second) return;  // the first use of a name paints it
        TextureLibrary::Register(name, std::move(gen));
    });
}

std::vector<std::string> ArtTextureNamesUsedBy(const ScriptableObjects::Contents& c,
                                               const UIGraphicContents* graphics) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    auto add = [&](const std::string& n) {
        if (!n.empty() && seen.insert(n).second) names.push_back(n);
    };
    for (const auto& f : c.m_Floors) add(f->m_FloorTexture);
    for (const auto& p : c.m_Players) add(p->m_SkinTexture);
    for (const auto& k : c.m_Kits) {
        add(k->m_KitMaterial.mainTexture);
        add(k->m_GKMaterial.mainTexture);
    }
    // The painters are dropped without being run, so listing names paints nothing.
    ForEachPicture(c, graphics, [&](const std::string& name, engine::TextureGenerator) { add(name); });
    return names;
}

}  // namespace toop::art
