#pragma once
// What of a picture can show: the runs of its 16-texel cells that hold a texel that is not
// fully transparent, and the clip rectangles, in bands of target rows, that a drawing of it
// (turned, scaled or not) needs. A pixel outside those rectangles would only blend fully transparent
// texels (filtering included), which changes nothing, so the picture's two triangles drawn once
// per rectangle give exactly the pixels of the whole quad while shading fewer of them.

#include "engine/core/affine.h"
#include "engine/core/geometry.h"

#include <vector>

struct SDL_Surface;

namespace ze {

// A rectangle of texels [x0, x1) x [y0, y1), rows running down.
struct TexelRect {
    int x0, y0, x1, y1;
    bool operator==(const TexelRect&) const = default;
};

// A rectangle of target pixels.
struct PixelRect {
    int x, y, w, h;
    bool operator==(const PixelRect&) const = default;
};

inline constexpr int kVisibleCell = 16;
inline constexpr int kClipBandRows = 32;

// The visible cells of a 32-bit surface with alpha, merged along each row of cells; empty when
// the surface has no alpha or cannot be read.
std::vector<TexelRect> visibleRuns(SDL_Surface* surface);

// The clip rectangles for drawing a picture whose visible runs are `runs`, with `texelToTarget`
// mapping texel coordinates onto target pixels: for every band of kClipBandRows rows, the span
// that the runs (each widened by a texel for filtering, and by a pixel for rounding) can reach
// there; bands with the same span merged, nothing outside the target. Empty when the runs reach
// no pixel of the target.
std::vector<PixelRect> clipBands(const std::vector<TexelRect>& runs, const Affine& texelToTarget,
                                 Size target);

// The area of the convex quadrilateral `quad` (corners in order) that lies within `rect`.
float areaWithin(const Vec2 (&quad)[4], const PixelRect& rect);

} // namespace ze
