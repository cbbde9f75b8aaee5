// Reads the item arrays of catalogue.json.
#include <set>

#include "data/ContentReaders.h"

namespace ScriptableObjects::content {

namespace {

// The cup's first round can draw any of kits 0..8.
constexpr size_t kMinKits = 9;
// The saved squad starts as footballers 0..3.
constexpr size_t kMinPlayers = 4;
// Inclusive, so m_ItemLevel takes the five values 0 to 4.
constexpr int32_t kMaxLevel = 4;

// The error text in ReadMaterial spells these names out by hand, so a new pattern has to be added
// in both places.
const std::set<std::string> kPatterns = {"plain", "stripes", "hoops", "halves", "sash"};

// Kinds the user buys with coins must state a price; for the others it is optional.
enum class Priced { Required, Optional };

// Fills the fields shared by all item kinds. Optional fields without a fallback here, such as the
// gem price and the level, are assigned only when the key is present, so otherwise the item keeps
// the value it was constructed with.
void ReadBase(ObjectReader& r, size_t position, Priced priced, ScriptableObjBase& item) {
    // Without an explicit index, the item takes its position in its array.
    item.m_ItemIndex = r.Int("m_ItemIndex", static_cast<int32_t>(position));
    item.m_TitleFarsi = r.DisplayText("m_TitleFarsi");
    // A required price is read even when its key is absent, which makes the read fail as
    // "missing"; an optional one is skipped. Once present, both kinds obey the same range.
    if (priced == Priced::Required || r.Has("m_PriceInCoin"))
        item.m_PriceInCoin = r.IntInRange("m_PriceInCoin", 0, 1000000);
    if (r.Has("m_PriceInGem")) item.m_PriceInGem = r.IntInRange("m_PriceInGem", 0, 1000000);
    item.m_Icon = r.NonEmptyString("m_Icon");
    item.m_Unlocked = r.Bool("m_Unlocked", false);
    item.m_UnlockedAtStart = r.Bool("m_UnlockedAtStart", false);
    if (r.Has("m_ItemLevel")) item.m_ItemLevel = r.IntInRange("m_ItemLevel", 0, kMaxLevel);
}

// "#RRGGBB" or "#RRGGBBAA".
engine::Color ReadColor(ObjectReader& r, const std::string& key) {
    const std::string text = r.String(key);
    // Checks length, leading # and digits before anything is converted, because std::stoi would
    // accept a sign or stop early at a bad digit, and would throw its own exception, without the
    // field's path, when no digit is found.
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shaped) r.Fail(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    // Each pair of hex digits maps 0..255 onto 0..1. For "#FF8000", the pairs at 1, 3 and 5 give
    // 1.0, 128/255 (about 0.502) and 0, and alpha is 1 because there is no fourth pair.
    auto channel = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0f; };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

// Takes the reader by value because callers pass the temporary that Object returns. That reader
// tracks its own keys, so it needs the Finish call here; the one for the enclosing object does not
// look inside the material.
MaterialDesc ReadMaterial(ObjectReader r) {
    MaterialDesc m;
    m.mainTexture = r.String("mainTexture", "");
    m.color = ReadColor(r, "color");
    // Falls back to the main colour, so color must be read first.
    m.secondary = r.Has("secondary") ? ReadColor(r, "secondary") : m.color;
    m.pattern = r.String("pattern", "plain");
    if (!kPatterns.count(m.pattern))
        r.Fail("pattern", "\"" + m.pattern + "\" is not one of plain, stripes, hoops, halves, sash");
    r.Finish();
    return m;
}

// Called once an array has been read, so the error names the array as a whole and not one of its
// elements.
void RequireAtLeast(ObjectReader& root, const std::string& key, size_t have, size_t need, const char* noun) {
    if (have < need)
        root.Fail(key,
                  std::to_string(have) + " " + noun + ", at least " + std::to_string(need) + " are needed");
}

// Element 0 of balls, floors and stadiums is what a new user plays with.
template <typename Item>
void RequireFirstOwned(ObjectReader& root, const std::string& key,
                       const std::vector<std::unique_ptr<Item>>& items) {
    // An empty array passes here; ReadItems calls RequireAtLeast first, which reports that case as
    // too few items.
    if (!items.empty() && !items[0]->m_Unlocked)
        root.Fail(ElementPath(key, 0) + ".m_Unlocked", "element 0 must be owned from the start (true)");
}

// Records each footballer's id with its position in the array. ReadKits and the match setup use
// that number as an index into out.m_Players, so the vector must start empty and keep the file's
// order.
void ReadPlayers(ObjectReader& root, Contents& out, CatalogueIds& ids) {
    ForEachObject(root, "m_Players", [&](ObjectReader& r, size_t i) {
        auto p = std::make_unique<Player>();
        const std::string id = r.NonEmptyString("id");
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated id is noticed.
        if (!ids.players.emplace(id, static_cast<int32_t>(i)).second)
            r.Fail("id", "footballer \"" + id + "\" is listed twice");
        ReadBase(r, i, Priced::Required, *p);
        p->m_SkinTexture = r.NonEmptyString("m_SkinTexture");
        p->m_HairPrefab = r.NonEmptyString("m_HairPrefab");
        const json& power = r.Array("m_PowerBase");
        if (power.size() != 3)
            r.Fail("m_PowerBase", "expected 3 values, found " + std::to_string(power.size()));
        // Drops whatever the constructor put there, so that exactly three values remain after the
        // loop.
        p->m_PowerBase.clear();
        for (size_t k = 0; k < 3; ++k) {
            const std::string path = ElementPath(r.PathOf("m_PowerBase"), k);
            const float v = AsFloat(r.File(), power[k], path);
            if (v < 0 || v > 1) Fail(r.File(), path, "must be from 0 to 1");
            p->m_PowerBase.push_back(v);
        }
        // With a fallback given, the title may be left out or be empty, unlike m_TitleFarsi.
        p->m_TechniqueTitle = r.DisplayText("m_TechniqueTitle", "");
        out.m_Players.push_back(std::move(p));
    });
    RequireAtLeast(root, "m_Players", out.m_Players.size(), kMinPlayers, "footballers");
}

void ReadKits(ObjectReader& root, Contents& out, CatalogueIds& ids) {
    ForEachObject(root, "m_Kits", [&](ObjectReader& r, size_t i) {
        auto kit = std::make_unique<Kit>();
        // A club has no separate id: its team name is the key that gameplay.json may use, so it
        // must be unique.
        kit->m_TeamName = r.NonEmptyString("m_TeamName");
        if (!ids.kits.emplace(kit->m_TeamName, static_cast<int32_t>(i)).second)
            r.Fail("m_TeamName", "club \"" + kit->m_TeamName + "\" is listed twice");
        ReadBase(r, i, Priced::Optional, *kit);
        const json& defaults = r.Array("m_DefaultPlayers");
        if (defaults.size() != 4)
            r.Fail("m_DefaultPlayers", "expected 4 footballers, found " + std::to_string(defaults.size()));
        for (size_t k = 0; k < defaults.size(); ++k) {
            const std::string path = ElementPath(r.PathOf("m_DefaultPlayers"), k);
            const std::string id = AsString(r.File(), defaults[k], path);
            const auto found = ids.players.find(id);
            if (found == ids.players.end()) Fail(r.File(), path, "no footballer \"" + id + "\"");
            // A plain pointer to a footballer owned by out.m_Players. It stays valid if the vector
            // reallocates, because only the unique_ptr moves, but not if that footballer is
            // removed.
            Player* player = out.m_Players[found->second].get();
            // Comparing pointers is enough, since an id leads to one Player object. With four
            // entries there are at most three earlier ones to compare.
            for (const Player* earlier : kit->m_DefaultPlayers)
                if (earlier == player) Fail(r.File(), path, "footballer \"" + id + "\" is listed twice");
            kit->m_DefaultPlayers.push_back(player);
        }
        kit->m_KitMaterial = ReadMaterial(r.Object("m_KitMaterial"));
        kit->m_GKMaterial = ReadMaterial(r.Object("m_GKMaterial"));
        out.m_Kits.push_back(std::move(kit));
    });
    RequireAtLeast(root, "m_Kits", out.m_Kits.size(), kMinKits, "clubs");
}

// Kinds with the base fields and at most one named string of their own.
template <typename Item>
void ReadSimpleItems(ObjectReader& root, const std::string& key, std::vector<std::unique_ptr<Item>>& out,
                     Priced priced, const char* ownField, std::string Item::*ownMember) {
    // ownField and ownMember go together: when ownField is null, the member pointer is never
    // applied, so it may be null too.
    ForEachObject(root, key, [&](ObjectReader& r, size_t i) {
        auto item = std::make_unique<Item>();
        ReadBase(r, i, priced, *item);
        if (ownField) (*item).*ownMember = r.NonEmptyString(ownField);
        out.push_back(std::move(item));
    });
}

}  // namespace

// Appends every item kind to out and returns the name-to-position maps for footballers and clubs,
// which ReadGameplay needs later. Any failed check throws, leaving in out the items read so far.
CatalogueIds ReadItems(ObjectReader& root, Contents& out) {
    CatalogueIds ids;
    ReadPlayers(root, out, ids);  // before the kits, which name them
    ReadKits(root, out, ids);
    ReadSimpleItems<Ball>(root, "m_Balls", out.m_Balls, Priced::Required, "m_BallPrefab",
                          &Ball::m_BallPrefab);
    ReadSimpleItems<Floor>(root, "m_Floors", out.m_Floors, Priced::Required, "m_FloorTexture",
                           &Floor::m_FloorTexture);
    ReadSimpleItems<Stadium>(root, "m_Stadiums", out.m_Stadiums, Priced::Required, "m_SceneName",
                             &Stadium::m_SceneName);
    // Weathers have no field of their own, and no minimum count or owned first element is asked of
    // them below.
    ReadSimpleItems<Weather>(root, "m_Weathers", out.m_Weathers, Priced::Optional, nullptr, nullptr);
    RequireAtLeast(root, "m_Balls", out.m_Balls.size(), 1, "balls");
    RequireAtLeast(root, "m_Floors", out.m_Floors.size(), 1, "floors");
    RequireAtLeast(root, "m_Stadiums", out.m_Stadiums.size(), 1, "stadiums");
    RequireFirstOwned(root, "m_Balls", out.m_Balls);
    RequireFirstOwned(root, "m_Floors", out.m_Floors);
    RequireFirstOwned(root, "m_Stadiums", out.m_Stadiums);
    return ids;
}

}  // namespace ScriptableObjects::content
