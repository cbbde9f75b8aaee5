// Reads gameplay.json, the match setup record as shipped.
#include "data/ContentReaders.h"

namespace ScriptableObjects::content {

namespace {

// A missing field means None, but a value that is present and not a string still fails. Fail
// throws, so control never runs off the end without a return.
MatchModes ReadMode(ObjectReader& r) {
    const std::string mode = r.String("m_MatchMode", "None");
    if (mode == "None") return MatchModes::None;
    if (mode == "Friendly") return MatchModes::Friendly;
    if (mode == "OfflineCup") return MatchModes::OfflineCup;
    r.Fail("m_MatchMode", "\"" + mode + "\" is not one of None, Friendly, OfflineCup");
}

// An entry is an index into its catalogue array or the entry's stable name.
int32_t ReadEntry(const ContentFile& file, const json& value, const std::string& path, const char* noun,
                  const std::map<std::string, int32_t>* names, size_t count) {
    // ReadIndex passes a null names map, so there a string falls through to the whole-number check
    // below and is refused as "expected an index".
    if (value.is_string() && names) {
        const std::string name = value.get<std::string>();
        const auto found = names->find(name);
        if (found == names->end()) Fail(file, path, std::string("no ") + noun + " \"" + name + "\"");
        return found->second;
    }
    // Signed and unsigned whole numbers both pass; a number written as 2.0 is stored as floating
    // point and is refused.
    if (!value.is_number_integer())
        Fail(file, path,
             std::string("expected an index") + (names ? " or a name" : "") + ", found " + value.type_name());
    const int32_t index = AsInt(file, value, path);
    // The negative test comes first, because a negative index cast to size_t would turn into a
    // huge value. With 9 kits, 8 passes and 9 is reported as outside 0..8. The message casts count
    // to a signed type so that an empty catalogue reads 0..-1 and does not wrap.
    if (index < 0 || size_t(index) >= count)
        Fail(file, path,
             std::string(noun) + " index " + std::to_string(index) + " is outside 0.." +
                 std::to_string(static_cast<int64_t>(count) - 1));
    return index;
}

// The length must match exactly. Names and indices may be mixed within one array, and an error
// names the element, as in m_MatchTeams[1].
IndexArray ReadEntries(ObjectReader& r, const std::string& key, size_t length, const char* noun,
                       const std::map<std::string, int32_t>& names, size_t count) {
    const json& array = r.Array(key);
    if (array.size() != length)
        r.Fail(key, "expected " + std::to_string(length) + " entries, found " + std::to_string(array.size()));
    std::vector<int32_t> out;
    for (size_t i = 0; i < array.size(); ++i)
        out.push_back(ReadEntry(r.File(), array[i], ElementPath(r.PathOf(key), i), noun, &names, count));
    return MakeIndexArray(std::move(out));
}

int32_t ReadIndex(ObjectReader& r, const std::string& key, const char* noun, size_t count) {
    return ReadEntry(r.File(), r.Value(key), r.PathOf(key), noun, nullptr, count);
}

}  // namespace

// The catalogue must be read before this: ids turns names into positions, and the array sizes in
// contents bound each index. Fields are stored as they are read, so when a check throws, out is
// left partly filled.
void ReadGameplay(const ContentFile& file, const Contents& contents, const CatalogueIds& ids,
                  GameplayData& out) {
    ObjectReader r(file, file.root, "");
    out.m_MatchMode = ReadMode(r);
    out.m_MatchTeams = ReadEntries(r, "m_MatchTeams", 2, "club", ids.kits, contents.m_Kits.size());
    out.m_TeamPlayers_1 =
        ReadEntries(r, "m_TeamPlayers_1", 4, "footballer", ids.players, contents.m_Players.size());
    out.m_TeamPlayers_2 =
        ReadEntries(r, "m_TeamPlayers_2", 4, "footballer", ids.players, contents.m_Players.size());
    out.MatchMaxTime = r.Int("MatchMaxTime");
    // The permitted lengths are not contiguous, so a range check would let 4 through.
    if (out.MatchMaxTime != 3 && out.MatchMaxTime != 5 && out.MatchMaxTime != 10)
        r.Fail("MatchMaxTime",
               std::to_string(out.MatchMaxTime) + " is not one of the match lengths 3, 5, 10");
    out.MatchMaxScore = r.IntInRange("MatchMaxScore", 0, 10);
    out.m_PlayerOfflineCupMatch = r.Bool("m_PlayerOfflineCupMatch", false);
    out.m_FieldNum = ReadIndex(r, "m_FieldNum", "stadium", contents.m_Stadiums.size());
    out.m_BallNum = ReadIndex(r, "m_BallNum", "ball", contents.m_Balls.size());
    out.m_FloorNum = ReadIndex(r, "m_FloorNum", "floor", contents.m_Floors.size());
    out.m_CheckReward = r.Bool("m_CheckReward", false);
    // Has to come after the last read, since a key that no call above has asked for is reported as
    // an unknown field.
    r.Finish();
}

}  // namespace ScriptableObjects::content
