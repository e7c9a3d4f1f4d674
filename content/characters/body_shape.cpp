/*
 * Measures an item's silhouette once, on a grid of one pixel per board unit, and answers later
 * queries from the stored result. The constructor draws the outline, thresholds it to a mask,
 * closes small gaps and keeps a depth per pixel, from which it also takes the lowest point, the
 * middle and the face spot. The query methods turn board coordinates into pixels and read that
 * depth map, where above 0 means inside.
 */
#include "content/characters/body_shape.h"

#include "content/common/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace content {
namespace {

// Two-pass chamfer distance (3-4 weights, divided by 3): close enough to the
// true distance for placing faces and limbs.
void chamferDistance(std::vector<float>& d, int w, int h) {
    // A quarter of the largest float still leaves headroom for adding a step without overflowing.
    const float inf = std::numeric_limits<float>::max() / 4;
    for (float& v : d)
        v = v > 0 ? inf : 0;
    // Positions off the grid read as 0, so a nonzero pixel on the border ends up at most one step
    // deep.
    auto at = [&](int x, int y) -> float { return x < 0 || y < 0 || x >= w || y >= h ? 0 : d[y * w + x]; };
    constexpr float kStraight = 1.0f, kDiagonal = 4.0f / 3.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float& v = d[y * w + x];
            if (v == 0) continue;
            v = std::min({v, at(x - 1, y) + kStraight, at(x, y - 1) + kStraight, at(x - 1, y - 1) + kDiagonal,
                          at(x + 1, y - 1) + kDiagonal});
        }
    // The first pass only carried distances from above and the left. This one runs backwards to
    // bring them from below and the right, so a long band three pixels wide ends as 1, 2, 1.
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float& v = d[y * w + x];
            if (v == 0) continue;
            v = std::min({v, at(x + 1, y) + kStraight, at(x, y + 1) + kStraight, at(x + 1, y + 1) + kDiagonal,
                          at(x - 1, y + 1) + kDiagonal});
        }
}

} // namespace

BodyShape::BodyShape(Category category, int level) : extents_(itemBoardExtents(category, level)) {
    // Margins wider than the closing radius below, so closing never meets the edge.
    constexpr int kMargin = 34;
    // Whole-unit origins keep pixel edges on whole board units. With extents from -50.3 to 50.3
    // the origin is -51 - 34 = -85 and the width is 136 + 34 = 170 pixels.
    originX_ = std::floor(extents_.left) - kMargin;
    originY_ = std::floor(extents_.top) - kMargin;
    width_ = static_cast<int>(std::ceil(extents_.right - originX_)) + kMargin;
    height_ = static_cast<int>(std::ceil(extents_.bottom - originY_)) + kMargin;

    Canvas canvas(width_, height_);
    cairo_t* cr = canvas.cr();
    const double cx = -originX_ + (extents_.left + extents_.right) / 2;
    const double cy = -originY_ + (extents_.top + extents_.bottom) / 2;
    itemOutlinePath(cr, category, level, cx, cy, width(), height());
    // Winding keeps overlapping pieces drawn in the same direction filled, where even-odd would
    // cut holes at the overlaps.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
    cairo_surface_flush(canvas.surface());

    // The stride is in bytes and may exceed the row's pixels, hence the byte pointer. The top byte
    // is alpha: a pixel counts as inside from about half coverage.
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    std::vector<float> inside(static_cast<size_t>(width_) * height_, 0);
    for (int j = 0; j < height_; ++j)
        for (int i = 0; i < width_; ++i)
            if ((reinterpret_cast<const uint32_t*>(data + j * stride)[i] >> 24) >= 128)
                inside[index(i, j)] = 1;

    // Clusters (berries, grapes, pods) are measured as one body: closing the
    // silhouette by a small radius fills the gaps between their members.
    const float radius = static_cast<float>(std::clamp(0.07 * std::min(width(), height()), 6.0, 30.0));
    // Growing comes first: the distance to the silhouette is measured from outside and everything
    // within the radius is filled. Shrinking then subtracts the same radius from the depth. At
    // radius 14, a gap of 20 between two berries is at most 10 from either, so it fills.
    std::vector<float> outside(inside.size());
    for (size_t n = 0; n < inside.size(); ++n)
        outside[n] = inside[n] > 0 ? 0 : 1;
    chamferDistance(outside, width_, height_);
    depth_.resize(inside.size());
    for (size_t n = 0; n < inside.size(); ++n)
        depth_[n] = outside[n] <= radius ? 1 : 0;
    chamferDistance(depth_, width_, height_);
    for (size_t n = 0; n < inside.size(); ++n)
        depth_[n] = depth_[n] > radius ? depth_[n] - radius : 0;
    lowest_ = extents_.top;
    double sumX = 0, count = 0;
    for (int j = 0; j < height_; ++j)
        for (int i = 0; i < width_; ++i)
            if (depth_[index(i, j)] > 0) {
                lowest_ = std::max(lowest_, boardY(j) + 0.5);
                sumX += boardX(i);
                count += 1;
            }
    middle_ = count > 0 ? sumX / count : 0;

    // The face goes where the body is roomiest, held toward the middle and a
    // little above it, so round bodies get a centred face and odd shapes one
    // on their fullest part.
    const Vec aim{(extents_.left + extents_.right) / 2,
                  (extents_.top + extents_.bottom) / 2 - 0.06 * height()};
    // Each unit away from the aim costs 0.12 of room: a spot with room 40 lying 100 units aside
    // scores 28 and loses to room 30 at the aim. Ties keep the first pixel in row order.
    double best = -std::numeric_limits<double>::max();
    for (int j = 0; j < height_; ++j)
        for (int i = 0; i < width_; ++i) {
            const double room = depth_[index(i, j)];
            if (room <= 0) continue;
            const Vec p{boardX(i), boardY(j)};
            const double score = room - 0.12 * std::abs(p.x - aim.x) - 0.12 * std::abs(p.y - aim.y);
            if (score > best) {
                best = score;
                face_ = p;
                faceRoom_ = room;
            }
        }
}

int BodyShape::pixelX(double x) const {
    // Rounds down rather than toward zero, so a point just left of the grid gives -1 and is
    // rejected, not taken for column 0.
    return static_cast<int>(std::floor(x - originX_));
}
int BodyShape::pixelY(double y) const {
    return static_cast<int>(std::floor(y - originY_));
}

double BodyShape::depth(Vec p) const {
    const int i = pixelX(p.x), j = pixelY(p.y);
    if (i < 0 || j < 0 || i >= width_ || j >= height_) return 0;
    return depth_[index(i, j)];
}

std::optional<Span> BodyShape::row(double y) const {
    const int j = pixelY(y);
    if (j < 0 || j >= height_) return std::nullopt;
    // Only the outermost pixels count, so holes between them are ignored. The half units reach the
    // pixels' outer edges: with origin -50, pixels 40 to 59 give -10 to 10.
    int first = -1, last = -1;
    for (int i = 0; i < width_; ++i)
        if (depth_[index(i, j)] > 0) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return std::nullopt;
    return Span{boardX(first) - 0.5, boardX(last) + 0.5};
}

std::optional<double> BodyShape::columnBottom(double x) const {
    const int i = pixelX(x);
    if (i < 0 || i >= width_) return std::nullopt;
    for (int j = height_ - 1; j >= 0; --j)
        if (depth_[index(i, j)] > 0) return boardY(j) + 0.5;
    return std::nullopt;
}

} // namespace content
