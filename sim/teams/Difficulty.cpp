#include "teams/Difficulty.h"

#include "data/ContentJson.h"

namespace Gameplay {

namespace {
DifficultyTable g_Table;
DifficultyLevel g_Level = DifficultyLevel::Easy;
std::optional<DifficultyLevel> g_Override;
constexpr const char* kNames[kDifficultyLevels] = {"easy", "normal", "hard"};

float InRange(ScriptableObjects::content::ObjectReader& r, const std::string& key, float lo, float hi) {
    const float v = r.Float(key);
    if (!(v >= lo && v <= hi))
        r.Fail(key, std::to_string(v) + " is not from " + std::to_string(lo) + " to " + std::to_string(hi));
    return v;
}

DifficultyRules ReadRules(ScriptableObjects::content::ObjectReader r) {
    DifficultyRules d;
    d.active = true;
    d.pressDistance = InRange(r, "pressDistance", 0, 40);
    d.tackleReach = InRange(r, "tackleReach", 0, 6);
    d.tackleReaction = InRange(r, "tackleReaction", 0, 5);
    d.tackleChance = InRange(r, "tackleChance", 0, 1);
    d.standingTackleChance = InRange(r, "standingTackleChance", 0, 1);
    d.tackleSuccess = InRange(r, "tackleSuccess", 0, 1);
    d.tackleLead = InRange(r, "tackleLead", 0, 1);
    d.coverDistance = InRange(r, "coverDistance", 0, 20);
    d.coverFollow = InRange(r, "coverFollow", 0.1f, 60);
    d.secondChaseDistance = InRange(r, "secondChaseDistance", 0, 60);
    d.diveChance = InRange(r, "diveChance", 0, 1);
    d.diveReach = InRange(r, "diveReach", 0, 8);
    d.rushDistance = InRange(r, "rushDistance", 0, 30);
    d.keeperTackleReach = InRange(r, "keeperTackleReach", 0, 6);
    d.shotChargeMin = InRange(r, "shotChargeMin", 0, 1);
    d.shotChargeMax = InRange(r, "shotChargeMax", 0, 1);
    if (d.shotChargeMax < d.shotChargeMin) r.Fail("shotChargeMax", "is below shotChargeMin");
    d.powerShotChance = InRange(r, "powerShotChance", 0, 1);
    d.farPostChance = InRange(r, "farPostChance", 0, 1);
    d.postInset = InRange(r, "postInset", 0, 5);
    d.clearLine = InRange(r, "clearLine", 0, 5);
    d.angleTime = InRange(r, "angleTime", 0, 5);
    d.blockedSpeed = InRange(r, "blockedSpeed", 0, 10);
    d.blockedTime = InRange(r, "blockedTime", 0, 10);
    d.blockedReach = InRange(r, "blockedReach", 0, 10);
    d.blockedAgainTime = InRange(r, "blockedAgainTime", 0, 30);
    d.goRoundStep = InRange(r, "goRoundStep", 0, 10);
    d.goRoundForward = InRange(r, "goRoundForward", 0, 10);
    d.standingSpeed = InRange(r, "standingSpeed", 0, 10);
    d.pressSprintDistance = InRange(r, "pressSprintDistance", 0, 40);
    d.coverSprintDistance = InRange(r, "coverSprintDistance", 0, 40);
    d.lateTackleLag = InRange(r, "lateTackleLag", 0, 2);
    d.angleStepForward = InRange(r, "angleStepForward", 0, 10);
    d.angleStepAcross = InRange(r, "angleStepAcross", 0, 10);
    d.diveShotSpeed = InRange(r, "diveShotSpeed", 0, 60);
    d.diveSoonest = InRange(r, "diveSoonest", 0, 2);
    d.diveLatest = InRange(r, "diveLatest", 0, 3);
    if (d.diveLatest < d.diveSoonest) r.Fail("diveLatest", "is below diveSoonest");
    d.diveWideMargin = InRange(r, "diveWideMargin", 0, 3);
    d.rushCoverWidth = InRange(r, "rushCoverWidth", 0, 20);
    d.keeperTackleReaction = InRange(r, "keeperTackleReaction", 0, 5);
    r.Finish();
    return d;
}
}  // namespace

const char* DifficultyName(DifficultyLevel level) {
    const int i = static_cast<int>(level);
    return i >= 0 && i < kDifficultyLevels ? kNames[i] : "easy";
}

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
    t.levels[static_cast<int>(DifficultyLevel::Hard)] = ReadRules(root.Object("hard"));
    ObjectReader feel = root.Object("feel");
    t.feel.keyGapSeconds = InRange(feel, "keyGapSeconds", 0, 0.5f);
    t.feel.controlSwitchSeconds = InRange(feel, "controlSwitchSeconds", 0, 2);
    t.feel.controlSwitchMargin = InRange(feel, "controlSwitchMargin", 0, 10);
    t.feel.keeperHoldSeconds = InRange(feel, "keeperHoldSeconds", 0.5f, 30);
    t.feel.netGrip = InRange(feel, "netGrip", 0, 60);
    t.feel.avoidLookAhead = InRange(feel, "avoidLookAhead", 0, 10);
    t.feel.avoidClearance = InRange(feel, "avoidClearance", 0.8f, 3);
    feel.Finish();
    root.Finish();
    return t;
}

void SetDifficultyTable(const DifficultyTable& table) { g_Table = table; }
void SetActiveDifficulty(DifficultyLevel level) { g_Level = level; }
DifficultyLevel ActiveDifficulty() { return g_Level; }
const DifficultyRules& ActiveRules() { return g_Table.levels[static_cast<int>(g_Level)]; }
const ControlFeel& Feel() { return g_Table.feel; }
void SetDifficultyOverride(std::optional<DifficultyLevel> level) { g_Override = level; }
std::optional<DifficultyLevel> DifficultyOverride() { return g_Override; }

}  // namespace Gameplay
