/*
 * Checks that the names written in the content files refer to things the game has: textures,
 * templates, scenes and pictures. ContentReferenceError walks the catalogue list by list and then
 * the message graphics, passing each name to a Checker that keeps the first fault as a readable
 * text. An empty result means that every checked name was found. A fault in the catalogue is
 * returned before the messages file is looked at.
 */
#include "scenes/ContentReferences.h"

#include <algorithm>
#include <vector>

#include "engine/render/TextureLibrary.h"
#include "scenes/MatchTemplates.h"
#include "scenes/StadiumLayouts.h"
#include "scenes/art/FloorArt.h"
#include "scenes/art/KitArt.h"
#include "scenes/art/LookTables.h"

namespace toop {

namespace {

// Joins the names with a comma and a space, so a fault can show the valid choices.
std::string Listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// First fault wins; each check is skipped once one is found.
class Checker {
public:
    explicit Checker(std::string file) : file_(std::move(file)) {}

    // Passes when the name is in the known list. Otherwise the text names the file, the field, the
    // wrong name and the choices, for example: m_Balls[2].m_BallPrefab: no ball template "x"
    // (there are a, b).
    void OneOf(const std::string& field, const std::string& name, const std::vector<std::string>& known,
               const char* kind) {
        if (!error_.empty() || std::find(known.begin(), known.end(), name) != known.end()) return;
        error_ =
            file_ + ": " + field + ": no " + kind + " \"" + name + "\" (there are " + Listed(known) + ")";
    }
    // Asks the texture library and lists no choices in the fault. An empty name is looked up like
    // any other, so callers with optional pictures must test for that first.
    void Picture(const std::string& field, const std::string& name) {
        if (!error_.empty() || engine::TextureLibrary::Has(name)) return;
        error_ = file_ + ": " + field + ": no picture \"" + name + "\"";
    }
    const std::string& error() const { return error_; }

private:
    std::string file_;
    std::string error_;
};

// Gives the path of a field inside a list, counted from 0: the fourth kit's icon is
// m_Kits[3].m_Icon.
std::string At(const char* array, size_t i, const char* field) {
    return std::string(array) + "[" + std::to_string(i) + "]." + field;
}

// Collected from the hair style table itself, so a style added there is accepted without a change
// here.
std::vector<std::string> HairNames() {
    std::vector<std::string> n;
    for (int i = 0; i < art::kHairStyleCount; ++i) n.push_back(art::HairStyleAt(i).templateName);
    return n;
}

std::vector<std::string> MatchSceneNames() {
    std::vector<std::string> n;
    for (const StadiumLayout& l : StadiumLayouts()) n.push_back(l.sceneName);
    return n;
}

}  // namespace

// The order of the loops decides which fault is reported when there are several: players come
// first, box rewards last. The player, kit, ball, floor, stadium and weather lists hold pointers
// that are followed without a test, so their entries must not be null.
std::string ContentReferenceError(const ScriptableObjects::Contents& c, const UIGraphicContents& graphics,
                                  const std::string& catalogueFile, const std::string& messagesFile) {
    Checker k(catalogueFile);
    // Built once ahead of the loops, since each call puts together a new list.
    const std::vector<std::string> hair = HairNames(), scenes = MatchSceneNames();
    for (size_t i = 0; i < c.m_Players.size(); ++i) {
        const auto& p = *c.m_Players[i];
        k.OneOf(At("m_Players", i, "m_SkinTexture"), p.m_SkinTexture, art::SkinTextureNames(),
                "skin texture");
        k.OneOf(At("m_Players", i, "m_HairPrefab"), p.m_HairPrefab, hair, "hair template");
        k.Picture(At("m_Players", i, "m_Icon"), p.m_Icon);
    }
    for (size_t i = 0; i < c.m_Kits.size(); ++i) {
        const auto& kit = *c.m_Kits[i];
        k.Picture(At("m_Kits", i, "m_Icon"), kit.m_Icon);
        // A kit material may go without a texture, so an empty name passes here; the kit's icon
        // above has no such exception.
        if (!kit.m_KitMaterial.mainTexture.empty())
            k.Picture(At("m_Kits", i, "m_KitMaterial.mainTexture"), kit.m_KitMaterial.mainTexture);
        if (!kit.m_GKMaterial.mainTexture.empty())
            k.Picture(At("m_Kits", i, "m_GKMaterial.mainTexture"), kit.m_GKMaterial.mainTexture);
    }
    for (size_t i = 0; i < c.m_Balls.size(); ++i) {
        k.OneOf(At("m_Balls", i, "m_BallPrefab"), c.m_Balls[i]->m_BallPrefab, BallTemplateNames(),
                "ball template");
        k.Picture(At("m_Balls", i, "m_Icon"), c.m_Balls[i]->m_Icon);
    }
    for (size_t i = 0; i < c.m_Floors.size(); ++i) {
        k.OneOf(At("m_Floors", i, "m_FloorTexture"), c.m_Floors[i]->m_FloorTexture, art::FloorTextureNames(),
                "floor texture");
        k.Picture(At("m_Floors", i, "m_Icon"), c.m_Floors[i]->m_Icon);
    }
    for (size_t i = 0; i < c.m_Stadiums.size(); ++i) {
        k.OneOf(At("m_Stadiums", i, "m_SceneName"), c.m_Stadiums[i]->m_SceneName, scenes, "stadium scene");
        k.Picture(At("m_Stadiums", i, "m_Icon"), c.m_Stadiums[i]->m_Icon);
    }
    for (size_t i = 0; i < c.m_Weathers.size(); ++i)
        k.Picture(At("m_Weathers", i, "m_Icon"), c.m_Weathers[i]->m_Icon);
    for (size_t i = 0; i < c.m_DailyRewards.size(); ++i)
        k.Picture(At("m_DailyRewards", i, "m_Reward.m_Icon"), c.m_DailyRewards[i].m_Reward.m_Icon);
    for (size_t i = 0; i < c.m_Achievements.size(); ++i) {
        k.Picture(At("m_Achievements", i, "m_Icon"), c.m_Achievements[i].m_Icon);
        k.Picture(At("m_Achievements", i, "m_Reward.m_Icon"), c.m_Achievements[i].m_Reward.m_Icon);
    }
    // The icon is required whatever the reward's type, so a "nothing" sector also needs an
    // existing picture.
    for (size_t i = 0; i < c.m_WheelRewards.size(); ++i)
        k.Picture(At("m_WheelRewards", i, "m_Icon"), c.m_WheelRewards[i].m_Icon);
    for (size_t i = 0; i < c.m_BoxRewards.size(); ++i)
        k.Picture(At("m_BoxRewards", i, "m_Icon"), c.m_BoxRewards[i].m_Icon);
    // Returned here because the second checker starts without a fault and would otherwise hide
    // this one.
    if (!k.error().empty()) return k.error();

    Checker m(messagesFile);
    // Empty entries are skipped but still counted, so the number in a fault is the position in the
    // whole list: a bad fifth graphic is reported as m_Graphics.4.
    for (size_t i = 0; i < graphics.m_Graphics.size(); ++i)
        if (!graphics.m_Graphics[i].empty())
            m.Picture("m_Graphics." + std::to_string(i), graphics.m_Graphics[i]);
    return m.error();
}

}  // namespace toop
