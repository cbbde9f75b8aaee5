/*
 * Reads the kick, run and tackle numbers from footballers.json into one FootballerTuning, each
 * with the range it must lie in, and holds the table the footballers play by. Loading and putting
 * into use are separate steps: LoadFootballerTuning returns a table, and SetFootballerTuning
 * copies it over the shared one that Tuning() gives out. Until that copy is made Tuning() returns
 * zeros, so both steps must come before a footballer's first frame.
 */
#include "footballers/FootballerTuning.h"

#include "data/ContentJson.h"

namespace Gameplay {

namespace {

FootballerTuning g_Tuning;

// A field added to KickTuning needs its own line here, or it stays at the struct's default of 0
// whatever the file holds.
KickTuning ReadKick(ScriptableObjects::content::ObjectReader r) {
    KickTuning k;
    k.shotSpeed = r.FloatInRange("shotSpeed", 1, 60);
    k.shotChargeSpeed = r.FloatInRange("shotChargeSpeed", 0, 40);
    k.powerShotChargeSpeed = r.FloatInRange("powerShotChargeSpeed", 0, 40);
    k.shotLift = r.FloatInRange("shotLift", 0, 20);
    k.shotBackspin = r.FloatInRange("shotBackspin", -300, 300);
    k.shotSpread = r.FloatInRange("shotSpread", 0, 5);
    k.passSpeed = r.FloatInRange("passSpeed", 1, 60);
    k.passDistanceSpeed = r.FloatInRange("passDistanceSpeed", 0, 3);
    k.passChargeSpeed = r.FloatInRange("passChargeSpeed", 0, 40);
    k.passLift = r.FloatInRange("passLift", 0, 20);
    k.passTopspin = r.FloatInRange("passTopspin", -300, 300);
    k.passLead = r.FloatInRange("passLead", 0, 5);
    k.crossSpeed = r.FloatInRange("crossSpeed", 0.5f, 20);
    k.crossDistanceSpeed = r.FloatInRange("crossDistanceSpeed", 0, 20);
    k.crossFullDistance = r.FloatInRange("crossFullDistance", 1, 60);
    k.crossTopspin = r.FloatInRange("crossTopspin", -300, 300);
    k.loosePassSpeed = r.FloatInRange("loosePassSpeed", 1, 60);
    k.loosePassChargeSpeed = r.FloatInRange("loosePassChargeSpeed", 0, 40);
    k.loosePassLift = r.FloatInRange("loosePassLift", 0, 20);
    k.looseKickSpeed = r.FloatInRange("looseKickSpeed", 1, 60);
    k.looseKickLift = r.FloatInRange("looseKickLift", 0, 20);
    k.looseTopspin = r.FloatInRange("looseTopspin", -300, 300);
    k.aimPull = r.FloatInRange("aimPull", 0, 1);
    k.aimWidth = r.FloatInRange("aimWidth", 0, 10);
    k.queuedSeconds = r.FloatInRange("queuedSeconds", 0, 5);
    r.Finish();
    return k;
}

RunTuning ReadRun(ScriptableObjects::content::ObjectReader r) {
    RunTuning t;
    t.speed = r.FloatInRange("speed", 1, 40);
    // The lower bound keeps 0 out: Player::MovementStep divides the body's speed by sprintSpeed,
    // as GKPlayer::KeeperMovement does by keeperSpeed.
    t.sprintSpeed = r.FloatInRange("sprintSpeed", 1, 40);
    t.acceleration = r.FloatInRange("acceleration", 1, 200);
    // Taken from a breath of 1: at 0.25 a full breath lasts 4 seconds of sprinting, and at 0 it
    // does not run down.
    t.sprintDrain = r.FloatInRange("sprintDrain", 0, 10);
    t.sprintRecovery = r.FloatInRange("sprintRecovery", 0, 10);
    t.keeperSpeed = r.FloatInRange("keeperSpeed", 1, 40);
    t.keeperAcceleration = r.FloatInRange("keeperAcceleration", 1, 200);
    // Above 50 a second the body would lose more than its speed in one frame.
    t.stopGrip = r.FloatInRange("stopGrip", 0, 50);
    t.runGrip = r.FloatInRange("runGrip", 0, 50);
    t.stopSeconds = r.FloatInRange("stopSeconds", 0, 2);
    r.Finish();
    return t;
}

TackleTuning ReadTackle(ScriptableObjects::content::ObjectReader r) {
    TackleTuning t;
    t.slideDistance = r.FloatInRange("slideDistance", 0, 15);
    t.slideSeconds = r.FloatInRange("slideSeconds", 0.05f, 1);
    t.tackleSeconds = r.FloatInRange("tackleSeconds", 0.05f, 5);
    t.reach = r.FloatInRange("reach", 0, 3);
    t.knockSpeed = r.FloatInRange("knockSpeed", 0, 30);
    t.knockLift = r.FloatInRange("knockLift", 0, 20);
    t.fallDistance = r.FloatInRange("fallDistance", 0, 10);
    t.fallSeconds = r.FloatInRange("fallSeconds", 0.05f, 2);
    t.floorSeconds = r.FloatInRange("floorSeconds", 0.05f, 10);
    // Applies to a ball at an outfield footballer's feet; the keeper's catch goes by
    // GKPlayer::kCatchSpeed.
    t.pickUpSpeed = r.FloatInRange("pickUpSpeed", 0, 200);
    r.Finish();
    return t;
}

}  // namespace

// Fills a table of its own, so an exception on the way leaves the one in use untouched.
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

// Copies into the same object, so a reference got earlier from Tuning() stays valid and shows the
// new numbers.
void SetFootballerTuning(const FootballerTuning& tuning) { g_Tuning = tuning; }
const FootballerTuning& Tuning() { return g_Tuning; }

}  // namespace Gameplay
