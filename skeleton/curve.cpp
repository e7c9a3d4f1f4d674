#include "skeleton/curve.h"

#include <algorithm>

namespace skel {

namespace {

// One coordinate of the bezier with end points 0 and 1 at parameter s.
float bezierAt(float c1, float c2, float s) {
    const float r = 1 - s;
    return 3 * r * r * s * c1 + 3 * r * s * s * c2 + s * s * s;
}

} // namespace

Curve Curve::bezier(float cx1, float cy1, float cx2, float cy2) {
    Curve curve(Kind::Bezier);
    curve.cx1_ = std::clamp(cx1, 0.0f, 1.0f);
    curve.cy1_ = cy1;
    curve.cx2_ = std::clamp(cx2, 0.0f, 1.0f);
    curve.cy2_ = cy2;
    return curve;
}

float Curve::apply(float fraction) const {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    switch (kind_) {
    case Kind::Linear:
        return t;
    case Kind::Stepped:
        return t < 1 ? 0.0f : 1.0f;
    case Kind::Bezier:
        break;
    }
    // x(s) rises monotonically with clamped control points: bisect for the s where x(s) = t.
    float low = 0, high = 1;
    for (int i = 0; i < 24; ++i) {
        const float mid = (low + high) / 2;
        if (bezierAt(cx1_, cx2_, mid) < t)
            low = mid;
        else
            high = mid;
    }
    return bezierAt(cy1_, cy2_, (low + high) / 2);
}

} // namespace skel
