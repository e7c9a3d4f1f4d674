/*
 * Computes easing curves as pure functions of progress, with no state between calls. The back
 * curves share two cubics, and bounceInOut is built from scaled copies of bounceOut, the first one
 * mirrored. Every curve returns a constant 1 from t = 1 on, so rounding cannot leave the end value
 * slightly off.
 */
#include "engine/actions/easing.h"

#include <cmath>
#include <numbers>

namespace ze::ease {

namespace {

float backInCurve(float t, float s) {
    return t * t * ((s + 1) * t - s);
}
float backOutCurve(float t, float s) {
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

} // namespace

float backIn(float t) {
    return t >= 1 ? 1 : backInCurve(t, kBackOvershoot);
}

float backOut(float t) {
    return t >= 1 ? 1 : backOutCurve(t, kBackOvershoot);
}

float backInOut(float t) {
    if (t >= 1) return 1;
    float t2 = t * 2;
    if (t2 < 1) return backInCurve(t2, kBackInOutOvershoot) / 2;
    return (backOutCurve(t2 - 1, kBackInOutOvershoot) + 1) / 2;
}

float bounceOut(float t) {
    // 2.75 squared, so the first parabola reaches 1 at t = 1 / 2.75, where the next branch takes
    // over at the same height.
    constexpr float k = 7.5625f;
    if (t >= 1) return 1;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float bounceInOut(float t) {
    if (t >= 1) return 1;
    // For example, t = 0.25 reads bounceOut(0.5), about 0.766, and gives about 0.117.
    if (t < 0.5f) return (1 - bounceOut(1 - t * 2)) / 2;
    return bounceOut(t * 2 - 1) / 2 + 0.5f;
}

float elasticInOut(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (period <= 0) period = 0.3f;
    float u = t * 2 - 1;
    float s = period / 4;
    float wave = std::sin((u - s) * 2 * std::numbers::pi_v<float> / period);
    if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * wave;
    return std::pow(2.0f, -10 * u) * wave * 0.5f + 1;
}

} // namespace ze::ease
