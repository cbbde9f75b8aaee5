#include "footballers/FootballerTuning.h"

#include "data/ContentJson.h"

namespace Gameplay {

namespace {

FootballerTuning g_Tuning;

float InRange(ScriptableObjects::content::ObjectReader& r, const std::string& key, float lo, float hi) {
    const float v = r.Float(key);
    if (!(v >= lo && v <= hi))
        r.Fail(key, std::to_string(v) + " is not from " + std::to_string(lo) + " to " + std::to_string(hi));
    return v;
}

KickTuning ReadKick(ScriptableObjects::content::ObjectReader r) {
    KickTuning k;
    k.shotSpeed = InRange(r, "shotSpeed", 1, 60);
    k.shotChargeSpeed = InRange(r, "shotChargeSpeed", 0, 40);
    k.powerShotChargeSpeed = InRange(r, "powerShotChargeSpeed", 0, 40);
    k.shotLift = InRange(r, "shotLift", 0, 20);
    k.shotBackspin = InRange(r, "shotBackspin", -300, 300);
    k.shotSpread = InRange(r, "shotSpread", 0, 5);
    k.passSpeed = InRange(r, "passSpeed", 1, 60);
    k.passDistanceSpeed = InRange(r, "passDistanceSpeed", 0, 3);
    k.passChargeSpeed = InRange(r, "passChargeSpeed", 0, 40);
    k.passLift = InRange(r, "passLift", 0, 20);
    k.passTopspin = InRange(r, "passTopspin", -300, 300);
    k.passLead = InRange(r, "passLead", 0, 5);
    k.crossSpeed = InRange(r, "crossSpeed", 0.5f, 20);
    k.crossDistanceSpeed = InRange(r, "crossDistanceSpeed", 0, 20);
    k.crossFullDistance = InRange(r, "crossFullDistance", 1, 60);
    k.crossTopspin = InRange(r, "crossTopspin", -300, 300);
    k.loosePassSpeed = InRange(r, "loosePassSpeed", 1, 60);
    k.loosePassChargeSpeed = InRange(r, "loosePassChargeSpeed", 0, 40);
    k.loosePassLift = InRange(r, "loosePassLift", 0, 20);
    k.looseKickSpeed = InRange(r, "looseKickSpeed", 1, 60);
    k.looseKickLift = InRange(r, "looseKickLift", 0, 20);
    k.looseTopspin = InRange(r, "looseTopspin", -300, 300);
    k.aimPull = InRange(r, "aimPull", 0, 1);
    k.aimWidth = InRange(r, "aimWidth", 0, 10);
    k.queuedSeconds = InRange(r, "queuedSeconds", 0, 5);
    r.Finish();
    return k;
}

RunTuning ReadRun(ScriptableObjects::content::ObjectReader r) {
    RunTuning t;
    t.speed = InRange(r, "speed", 1, 40);
    t.sprintSpeed = InRange(r, "sprintSpeed", 1, 40);
    t.acceleration = InRange(r, "acceleration", 1, 200);
    t.sprintDrain = InRange(r, "sprintDrain", 0, 10);
    t.sprintRecovery = InRange(r, "sprintRecovery", 0, 10);
    t.keeperSpeed = InRange(r, "keeperSpeed", 1, 40);
    t.keeperAcceleration = InRange(r, "keeperAcceleration", 1, 200);
    // Above 50 a second the body would lose more than its speed in one frame.
    t.stopGrip = InRange(r, "stopGrip", 0, 50);
    t.runGrip = InRange(r, "runGrip", 0, 50);
    t.stopSeconds = InRange(r, "stopSeconds", 0, 2);
    r.Finish();
    return t;
}

TackleTuning ReadTackle(ScriptableObjects::content::ObjectReader r) {
    TackleTuning t;
    t.slideDistance = InRange(r, "slideDistance", 0, 15);
    t.slideSeconds = InRange(r, "slideSeconds", 0.05f, 1);
    t.tackleSeconds = InRange(r, "tackleSeconds", 0.05f, 5);
    t.reach = InRange(r, "reach", 0, 3);
    t.knockSpeed = InRange(r, "knockSpeed", 0, 30);
    t.knockLift = InRange(r, "knockLift", 0, 20);
    t.fallDistance = InRange(r, "fallDistance", 0, 10);
    t.fallSeconds = InRange(r, "fallSeconds", 0.05f, 2);
    t.floorSeconds = InRange(r, "floorSeconds", 0.05f, 10);
    t.pickUpSpeed = InRange(r, "pickUpSpeed", 0, 200);
    r.Finish();
    return t;
}

}  // namespace

FootballerTuning LoadFootballerTuning(const std::string& dir) {
    using namespace ScriptableObjects::content;
    const ContentFile file = ReadContentFile(dir, "footballers.json");
    ObjectReader root(file, file.root, "");
    FootballerTuning t;
    t.kick = ReadKick(root.Object("kick"));
    t.run = ReadRun(root.Object("run"));
    t.tackle = ReadTackle(root.Object("tackle"));
    root.Finish();
    return t;
}

void SetFootballerTuning(const FootballerTuning& tuning) { g_Tuning = tuning; }
const FootballerTuning& Tuning() { return g_Tuning; }

}  // namespace Gameplay
