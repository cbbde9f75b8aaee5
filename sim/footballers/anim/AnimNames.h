#pragma once
// The names a footballer's body answers to: the states, parameters and
// triggers of the footballer and goalkeeper animator controllers
// (FootballerControllers.cpp), the head's own clip, and the rig's attachment
// points. The controllers are built from these and the footballer code plays
// them by these, so a name is written once.

namespace Gameplay {

namespace AnimState {
// Both controllers.
inline constexpr const char* kStandRun = "stand-run";  // idle to sprint, blended by AnimParam::kRunBlend
inline constexpr const char* kStop = "stop-1";
inline constexpr const char* kShoot = "shoot-1";  // the goalkeeper rolls a held ball out
inline constexpr const char* kPass = "pass-1";
inline constexpr const char* kCross = "cross-1";
inline constexpr const char* kHeader = "header-1";
inline constexpr const char* kFlip = "flip-1";
inline constexpr const char* kTackle = "tackle-1";
inline constexpr const char* kFall = "fall-1";
inline constexpr const char* kGetUp = "get-up-1";
inline constexpr const char* kHappy = "happy-1";
inline constexpr const char* kHappyHands = "happy-hands-1";
inline constexpr const char* kSad = "sad-1";
inline constexpr const char* kWarmup = "warmup-1";
inline constexpr const char* kDiveLeft = "dive-left-1";
inline constexpr const char* kDiveRight = "dive-right-1";
// The goalkeeper's only.
inline constexpr const char* kBallInHand = "ball-in-hand-1";
inline constexpr const char* kKeeperKick = "kick-1";
inline constexpr const char* kCatch = "catch-1";
}  // namespace AnimState

namespace AnimParam {
inline constexpr const char* kRunBlend = "RunBlend";       // float: speed over the body's top speed
inline constexpr const char* kHappyHands = "happy-hands";  // bool: running with both arms up
}  // namespace AnimParam

namespace AnimTrigger {
inline constexpr const char* kDiveLeft = "DiveLeft";
inline constexpr const char* kDiveRight = "DiveRight";
inline constexpr const char* kWarmup = "Warmup";
inline constexpr const char* kHeader = "Header";
inline constexpr const char* kFlip = "Flip";
inline constexpr const char* kEndState = "EndState";  // back to running from any state
inline constexpr const char* kReset = "Reset";        // the same, a little quicker
}  // namespace AnimTrigger

namespace AnimClip {
// Played by the head object's own one-clip player, not by the body's animator.
inline constexpr const char* kHeadLoop = "HeadLoop1";
}  // namespace AnimClip

namespace RigPoint {
inline constexpr const char* kBallAtFeet = "BallBone";  // on the ground in front of the feet
inline constexpr const char* kBallInHands = "HandsBall";
inline constexpr const char* kHair = "HairPosition";
}  // namespace RigPoint

}  // namespace Gameplay
