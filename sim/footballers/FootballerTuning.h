#pragma once
// How a footballer kicks, runs and tackles, read from content/footballers.json.
// The footballers read the table set once at start. Speeds are in pitch units
// per second, times in seconds, charges from 0 to 1.
#include <string>

namespace Gameplay {

struct KickTuning {
    float shotSpeed = 0;             // a shot leaves at shotSpeed + shotChargeSpeed x charge ...
    float shotChargeSpeed = 0;       //
    float powerShotChargeSpeed = 0;  // ... a power shot at shotSpeed + powerShotChargeSpeed x charge
    float shotLift = 0;              // upward speed of a shot
    float shotBackspin = 0;          // spin against its flight
    float shotSpread = 0;            // it flies up to this far either side of the aimed point
    float passSpeed = 0;             // a pass to a team-mate: passSpeed + passDistanceSpeed x distance ...
    float passDistanceSpeed = 0;     //
    float passChargeSpeed = 0;       // ... + passChargeSpeed x charge
    float passLift = 0;
    float passTopspin = 0;
    float passLead = 0;            // a forward pass is aimed this far ahead of the receiver
    float crossSpeed = 0;          // a cross lands on its receiver, flying at crossSpeed ...
    float crossDistanceSpeed = 0;  // ... + up to this much more ...
    float crossFullDistance = 0;   // ... for a receiver this far away or further
    float crossTopspin = 0;
    float loosePassSpeed = 0;  // a pass with nobody to aim at: loosePassSpeed + loosePassChargeSpeed x charge
    float loosePassChargeSpeed = 0;
    float loosePassLift = 0;
    float looseKickSpeed = 0;  // any other kick with nobody to aim at
    float looseKickLift = 0;
    float looseTopspin = 0;  // both of those
    float aimPull = 0;   // the user's aim: where the facing meets the goal line, pulled in to this share ...
    float aimWidth = 0;  // ... and at most this far from the goal's centre
    float queuedSeconds = 0;  // a shot or pass asked for while the ball is free is kept this long
};

struct RunTuning {
    float speed = 0;           // top speed
    float sprintSpeed = 0;     // top speed while sprinting with breath left
    float acceleration = 0;    // how quickly the body gets up to speed
    float sprintDrain = 0;     // breath (0 to 1) a second of sprinting uses ...
    float sprintRecovery = 0;  // ... and a second without sprinting gives back
    float keeperSpeed = 0;     // the goalkeeper's top speed and acceleration
    float keeperAcceleration = 0;
    float stopGrip = 0;     // the share of its speed the body loses a second without a wish ...
    float runGrip = 0;      // ... and with one
    float stopSeconds = 0;  // the stop a carrier makes when the keys are let go
};

struct TackleTuning {
    float slideDistance = 0;  // a tackle slides this far ...
    float slideSeconds = 0;   // ... in this long
    float tackleSeconds = 0;  // the tackler is up and may tackle again after this long
    float reach = 0;          // the ball this near the tackler's foot is won
    float knockSpeed = 0;     // the ball knocked loose flies off forwards this fast ...
    float knockLift = 0;      // ... and upwards this fast
    float fallDistance = 0;   // a floored footballer slides this far ahead ...
    float fallSeconds = 0;    // ... in this long
    float floorSeconds = 0;   // ... and is up again after this long
    float pickUpSpeed = 0;    // a ball at the feet faster than this is not picked up
};

struct FootballerTuning {
    KickTuning kick;
    RunTuning run;
    TackleTuning tackle;
};

// Reads `dir`/footballers.json; throws ScriptableObjects::ContentError naming the fault.
FootballerTuning LoadFootballerTuning(const std::string& dir);

void SetFootballerTuning(const FootballerTuning& tuning);
const FootballerTuning& Tuning();

}  // namespace Gameplay
