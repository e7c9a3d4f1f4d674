#pragma once
// How far the idle animation moves a character, shared by the layout (which
// keeps room for it) and the rig (which keys it). Two hops per loop: squash,
// spring up stretched, land; the body tilts once to each side and the arms
// flap up with every hop.

namespace content::idle {

inline constexpr double kLoopSeconds = 1.6;
inline constexpr double kHop = 0.025;         // hop height, of the body height
inline constexpr double kSquash = 0.045;      // wider and lower before the hop
inline constexpr double kStretch = 0.035;     // taller and narrower in the air
inline constexpr double kTilt = 2.5;          // degrees to each side
inline constexpr double kArmLift = 18;        // degrees, the higher of the two flaps
inline constexpr double kReachingArmLift = 4; // an arm held out to the hint barely moves

} // namespace content::idle
