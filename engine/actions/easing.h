#pragma once
// Easing curves: progress t in 0..1 to eased progress. Every curve maps 0 to 0 and 1 to 1.

namespace ze::ease {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kBackInOutOvershoot = 1.70158f * 1.525f;

float backIn(float t);    // dips to about -0.1 before rising
float backOut(float t);   // overshoots to about 1.1 before settling
float backInOut(float t); // dips and overshoots by about 0.1
float bounceOut(float t);
float bounceInOut(float t);
float elasticInOut(float t, float period);

} // namespace ze::ease
