/*
 * Turns one --set field and its text into a change of the match setup record. The text is first
 * parsed into a list of 32-bit integers, then the field's name picks a checker that tests their
 * count and range, against fixed limits or the catalogue sizes in the contents. The record is
 * written after these checks pass, so a refused setting leaves it as it was.
 */
#include "app/SetupOverrides.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace toop {

using ScriptableObjects::MakeIndexArray;

namespace {

// Splits at commas and appends the numbers to out: "3,-1" gives 3 and -1, while an empty text or
// an empty item, as in "1,,2", is refused. Numbers read before a bad item stay in out, so it is of
// use only on true.
bool ParseInts(const std::string& value, std::vector<int32_t>& out) {
    std::stringstream ss(value);
    std::string part;
    while (std::getline(ss, part, ',')) {
        // Digits with an optional minus sign, within 32 bits: 4294967297 must not become 1.
        const size_t digits = part.rfind('-', 0) == 0 ? 1 : 0;
        // The size test refuses an empty item and a lone minus sign, which the character search
        // would let through.
        if (part.size() <= digits || part.find_first_not_of("0123456789", digits) != std::string::npos)
            return false;
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // refuse a good number.
        errno = 0;
        const long long n = std::strtoll(part.c_str(), nullptr, 10);
        if (errno == ERANGE || n < INT32_MIN || n > INT32_MAX) return false;
        out.push_back(static_cast<int32_t>(n));
    }
    return !out.empty();
}

}  // namespace

bool ApplySetupField(ScriptableObjects::GameplayData& s, const ScriptableObjects::Contents& c,
                     const std::string& field, const std::string& value, std::string& error) {
    std::vector<int32_t> v;
    if (!ParseInts(value, v)) {
        error = "--set " + field + ": '" + value +
                "' is not a whole number of 32 bits or a comma-separated list of them";
        return false;
    }
    // Returns false so that a checker can report and refuse in one return statement.
    auto fail = [&](const std::string& why) {
        error = "--set " + field + "=" + value + ": " + why;
        return false;
    };
    auto one = [&](int lo, int hi, int32_t& target) {
        if (v.size() != 1) return fail("takes one number");
        if (v[0] < lo || v[0] > hi)
            return fail("out of range " + std::to_string(lo) + ".." + std::to_string(hi));
        target = v[0];
        return true;
    };
    auto indices = [&](size_t count, size_t catalogueSize, const char* what,
                       ScriptableObjects::IndexArray& target) {
        if (v.size() != count) return fail("takes " + std::to_string(count) + " numbers");
        for (int32_t i : v)
            if (i < 0 || i >= static_cast<int32_t>(catalogueSize))
                return fail(std::to_string(i) + " is not a " + what + " index (0.." +
                            std::to_string(catalogueSize - 1) + ")");
        target = MakeIndexArray(v);
        return true;
    };
    auto flag = [&](bool& target) {
        if (v.size() != 1 || (v[0] != 0 && v[0] != 1)) return fail("takes 0 or 1");
        target = v[0] == 1;
        return true;
    };
    // The field is an enum, so the number is checked as an integer first and cast once it is
    // within 0..2.
    int32_t mode = 0;
    if (field == "m_MatchMode") {
        if (!one(0, 2, mode)) return false;
        s.m_MatchMode = static_cast<ScriptableObjects::MatchModes>(mode);
        return true;
    }
    if (field == "m_MatchTeams") return indices(2, c.m_Kits.size(), "club", s.m_MatchTeams);
    if (field == "m_TeamPlayers_1") return indices(4, c.m_Players.size(), "footballer", s.m_TeamPlayers_1);
    if (field == "m_TeamPlayers_2") return indices(4, c.m_Players.size(), "footballer", s.m_TeamPlayers_2);
    if (field == "MatchMaxTime") return one(1, 90, s.MatchMaxTime);
    if (field == "MatchMaxScore") return one(0, 10, s.MatchMaxScore);
    // The last index is the size less one; an empty catalogue gives the range 0..-1, which refuses
    // every number.
    if (field == "m_FieldNum") return one(0, static_cast<int>(c.m_Stadiums.size()) - 1, s.m_FieldNum);
    if (field == "m_BallNum") return one(0, static_cast<int>(c.m_Balls.size()) - 1, s.m_BallNum);
    if (field == "m_FloorNum") return one(0, static_cast<int>(c.m_Floors.size()) - 1, s.m_FloorNum);
    if (field == "m_PlayerOfflineCupMatch") return flag(s.m_PlayerOfflineCupMatch);
    if (field == "m_CheckReward") return flag(s.m_CheckReward);
    if (field == "m_TwoPlayers") return flag(s.m_TwoPlayers);
    error = "--set: unknown field '" + field + "' of the match setup record";
    return false;
}

}  // namespace toop
