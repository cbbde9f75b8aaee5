/*
 * Loads the figures for each power and keeps the table the match reads. LoadPowerEffects only
 * returns a table; it takes effect once passed to SetPowerEffects. Until then ActivePowerEffects
 * gives the defaults, with empty titles and zero durations.
 */
#include "match/PowerEffects.h"

#include "data/ContentJson.h"
#include "data/Contents.h"

namespace Gameplay {

namespace {

PowerEffects g_Effects;
// The order must follow PowerTypes, since the index is cast to it. The names are also the keys
// looked up in the JSON file, so renaming one changes the file format.
constexpr const char* kNames[kPowerCount] = {"ExtraTime", "DoubleScore", "Freeze", "PowerShot", "Slow"};

}  // namespace

const char* PowerName(int power) { return power >= 0 && power < kPowerCount ? kNames[power] : ""; }

PowerEffects LoadPowerEffects(const std::string& dir) {
    using namespace ScriptableObjects::content;
    const ContentFile file = ReadContentFile(dir, "power-effects.json");
    ObjectReader root(file, file.root, "");
    PowerEffects e;
    for (int i = 0; i < kPowerCount; ++i) {
        ObjectReader power = root.Object(kNames[i]);
        e.titles[i] = power.NonEmptyString("title");
        using ScriptableObjects::PowerTypes;
        switch (static_cast<PowerTypes>(i)) {
            case PowerTypes::ExtraTime:
                e.extraTimeSeconds = power.FloatInRange("seconds", 0, 600);
                break;
            case PowerTypes::DoubleScore:
                e.doubleScoreGoalValue = power.IntInRange("goalValue", 1, 10);
                break;
            case PowerTypes::Freeze:
                e.freezeSeconds = power.FloatInRange("seconds", 0, 60);
                break;
            case PowerTypes::PowerShot:
                break;
            case PowerTypes::Slow:
                e.slowSeconds = power.FloatInRange("seconds", 0, 60);
                // The lower bound keeps Slow above 0, the factor that stands for Freeze.
                e.slowSpeedFactor = power.FloatInRange("speedFactor", 0.05f, 1);
                break;
        }
        power.Finish();
    }
    e.noticeSeconds = root.FloatInRange("noticeSeconds", 0, 30);
    root.Finish();
    return e;
}

// The table is copied into the one shared object, so references already taken from
// ActivePowerEffects see the new figures.
void SetPowerEffects(const PowerEffects& effects) { g_Effects = effects; }
const PowerEffects& ActivePowerEffects() { return g_Effects; }

}  // namespace Gameplay
