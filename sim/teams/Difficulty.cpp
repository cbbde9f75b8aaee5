/*
 * Reads the computer's playing strength and the match feel from difficulty.json into a table, and
 * keeps the table and level in use as file-wide state. Loading only returns a table: it takes
 * effect once passed to SetDifficultyTable, and SetActiveDifficulty then picks the entry that
 * ActiveRules hands out. Until both have run, the defaults give Easy with inactive rules. Names
 * and levels convert through one array of strings.
 */
#include "teams/Difficulty.h"

#include "data/ContentJson.h"

namespace Gameplay {

namespace {
DifficultyTable g_Table;
DifficultyLevel g_Level = DifficultyLevel::Easy;
// Kept apart from g_Level: neither ActiveDifficulty nor ActiveRules looks at it, so the code that
// sets the level has to consult it first.
std::optional<DifficultyLevel> g_Override;
// Indexed by the enum's value, so the order must stay that of DifficultyLevel.
constexpr const char* kNames[kDifficultyLevels] = {"easy", "normal", "hard"};

DifficultyRules ReadRules(ScriptableObjects::content::ObjectReader r) {
    DifficultyRules d;
    // Set here, not read from the file: having an entry is what switches a level's rules on.
    d.active = true;
    d.pressDistance = r.FloatInRange("pressDistance", 0, 40);
    d.tackleReach = r.FloatInRange("tackleReach", 0, 6);
    d.tackleReaction = r.FloatInRange("tackleReaction", 0, 5);
    d.tackleChance = r.FloatInRange("tackleChance", 0, 1);
    d.standingTackleChance = r.FloatInRange("standingTackleChance", 0, 1);
    d.tackleSuccess = r.FloatInRange("tackleSuccess", 0, 1);
    d.tackleLead = r.FloatInRange("tackleLead", 0, 1);
    d.coverDistance = r.FloatInRange("coverDistance", 0, 20);
    // The lower bound is above zero, so the rate at which the spot follows can't be zero.
    d.coverFollow = r.FloatInRange("coverFollow", 0.1f, 60);
    d.secondChaseDistance = r.FloatInRange("secondChaseDistance", 0, 60);
    d.diveChance = r.FloatInRange("diveChance", 0, 1);
    d.diveReach = r.FloatInRange("diveReach", 0, 8);
    d.rushDistance = r.FloatInRange("rushDistance", 0, 30);
    d.keeperTackleReach = r.FloatInRange("keeperTackleReach", 0, 6);
    d.shotChargeMin = r.FloatInRange("shotChargeMin", 0, 1);
    d.shotChargeMax = r.FloatInRange("shotChargeMax", 0, 1);
    // Each range check sees one figure alone, so the pair is compared once both are read. Equal
    // values pass: 0.5 and 0.5 is a fixed charge, while a minimum of 0.6 with a maximum of 0.5
    // fails.
    if (d.shotChargeMax < d.shotChargeMin) r.Fail("shotChargeMax", "is below shotChargeMin");
    d.powerShotChance = r.FloatInRange("powerShotChance", 0, 1);
    d.farPostChance = r.FloatInRange("farPostChance", 0, 1);
    d.postInset = r.FloatInRange("postInset", 0, 5);
    d.clearLine = r.FloatInRange("clearLine", 0, 5);
    d.angleTime = r.FloatInRange("angleTime", 0, 5);
    d.blockedSpeed = r.FloatInRange("blockedSpeed", 0, 10);
    d.blockedTime = r.FloatInRange("blockedTime", 0, 10);
    d.blockedReach = r.FloatInRange("blockedReach", 0, 10);
    d.blockedAgainTime = r.FloatInRange("blockedAgainTime", 0, 30);
    d.goRoundStep = r.FloatInRange("goRoundStep", 0, 10);
    d.goRoundForward = r.FloatInRange("goRoundForward", 0, 10);
    d.standingSpeed = r.FloatInRange("standingSpeed", 0, 10);
    d.pressSprintDistance = r.FloatInRange("pressSprintDistance", 0, 40);
    d.coverSprintDistance = r.FloatInRange("coverSprintDistance", 0, 40);
    d.lateTackleLag = r.FloatInRange("lateTackleLag", 0, 2);
    d.angleStepForward = r.FloatInRange("angleStepForward", 0, 10);
    d.angleStepAcross = r.FloatInRange("angleStepAcross", 0, 10);
    d.diveShotSpeed = r.FloatInRange("diveShotSpeed", 0, 60);
    d.diveSoonest = r.FloatInRange("diveSoonest", 0, 2);
    d.diveLatest = r.FloatInRange("diveLatest", 0, 3);
    // The same check for the dive's time window; a window of zero width is accepted.
    if (d.diveLatest < d.diveSoonest) r.Fail("diveLatest", "is below diveSoonest");
    d.diveWideMargin = r.FloatInRange("diveWideMargin", 0, 3);
    d.rushCoverWidth = r.FloatInRange("rushCoverWidth", 0, 20);
    d.keeperTackleReaction = r.FloatInRange("keeperTackleReaction", 0, 5);
    r.Finish();
    return d;
}
}  // namespace

// A value outside the enum gives "easy" and does not read past the array.
const char* DifficultyName(DifficultyLevel level) {
    const int i = static_cast<int>(level);
    return i >= 0 && i < kDifficultyLevels ? kNames[i] : "easy";
}

// The match is exact, so "Hard" is not found. On false, out keeps the value it had.
bool DifficultyFromName(const std::string& name, DifficultyLevel& out) {
    for (int i = 0; i < kDifficultyLevels; ++i)
        if (name == kNames[i]) {
            out = static_cast<DifficultyLevel>(i);
            return true;
        }
    return false;
}

DifficultyTable LoadDifficultyTable(const std::string& dir) {
    using namespace ScriptableObjects::content;
    const ContentFile file = ReadContentFile(dir, "difficulty.json");
    ObjectReader root(file, file.root, "");
    DifficultyTable t;
    // Easy is the plain brain: it has no figures of its own.
    t.levels[static_cast<int>(DifficultyLevel::Normal)] = ReadRules(root.Object("normal"));
    // The Easy entry stays default-constructed, with active false.
    t.levels[static_cast<int>(DifficultyLevel::Hard)] = ReadRules(root.Object("hard"));
    ObjectReader feel = root.Object("feel");
    t.feel.keyGapSeconds = feel.FloatInRange("keyGapSeconds", 0, 0.5f);
    t.feel.controlSwitchSeconds = feel.FloatInRange("controlSwitchSeconds", 0, 2);
    t.feel.controlSwitchMargin = feel.FloatInRange("controlSwitchMargin", 0, 10);
    t.feel.keeperHoldSeconds = feel.FloatInRange("keeperHoldSeconds", 0.5f, 30);
    t.feel.netGrip = feel.FloatInRange("netGrip", 0, 60);
    t.feel.avoidLookAhead = feel.FloatInRange("avoidLookAhead", 0, 10);
    t.feel.avoidClearance = feel.FloatInRange("avoidClearance", 0.8f, 3);
    feel.Finish();
    root.Finish();
    return t;
}

void SetDifficultyTable(const DifficultyTable& table) { g_Table = table; }
void SetActiveDifficulty(DifficultyLevel level) { g_Level = level; }
DifficultyLevel ActiveDifficulty() { return g_Level; }
// The reference points into g_Table at the level of this call. One held across a level change
// still shows the old level, and SetDifficultyTable overwrites the figures behind it.
const DifficultyRules& ActiveRules() { return g_Table.levels[static_cast<int>(g_Level)]; }
const ControlFeel& Feel() { return g_Table.feel; }
// Passing std::nullopt clears the override.
void SetDifficultyOverride(std::optional<DifficultyLevel> level) { g_Override = level; }
std::optional<DifficultyLevel> DifficultyOverride() { return g_Override; }

}  // namespace Gameplay
