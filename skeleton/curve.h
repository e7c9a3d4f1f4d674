#pragma once

namespace skel {

// Shape of the change between two keys: maps the fraction of time passed (0..1) to the
// fraction of the change done (0..1 for well-behaved curves; beziers may overshoot).
class Curve {
public:
    static Curve linear() { return Curve(Kind::Linear); }
    static Curve stepped() { return Curve(Kind::Stepped); }
    // Cubic bezier from (0, 0) to (1, 1); cx1 and cx2 are clamped to 0..1 so that time
    // never runs backwards along the curve.
    static Curve bezier(float cx1, float cy1, float cx2, float cy2);

    float apply(float fraction) const;

private:
    enum class Kind { Linear, Stepped, Bezier };
    explicit Curve(Kind kind) : kind_(kind) {}

    Kind kind_;
    float cx1_ = 0, cy1_ = 0, cx2_ = 1, cy2_ = 1;
};

} // namespace skel
