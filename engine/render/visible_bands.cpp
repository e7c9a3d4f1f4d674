/*
 * Finds which parts of a picture can show and where they land on the target. visibleRuns scans the
 * alpha into runs of cells, and clipBands maps those runs through a transform and gathers them
 * into one span per band of rows. areaWithin measures how much of a quad falls inside such a
 * rectangle. None of them keeps state between calls.
 */
#include "engine/render/visible_bands.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ze {

std::vector<TexelRect> visibleRuns(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (format->BytesPerPixel != 4 || format->Amask == 0 || SDL_LockSurface(surface) != 0) return {};
    const int w = surface->w, h = surface->h;
    // Rounded up so that a partial cell at the right counts: a width of 40 gives 3 columns, the
    // last only 8 texels wide.
    const int columns = (w + kVisibleCell - 1) / kVisibleCell;
    std::vector<TexelRect> runs;
    std::vector<bool> visible(static_cast<size_t>(columns));
    for (int cellY = 0; cellY * kVisibleCell < h; ++cellY) {
        std::fill(visible.begin(), visible.end(), false);
        const int y1 = std::min(h, (cellY + 1) * kVisibleCell);
        for (int y = cellY * kVisibleCell; y < y1; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                              y * surface->pitch);
            // A single texel with any alpha at all makes its whole cell visible.
            for (int x = 0; x < w; ++x)
                if (row[x] & format->Amask) visible[static_cast<size_t>(x / kVisibleCell)] = true;
        }
        for (int c = 0; c < columns;) {
            if (!visible[static_cast<size_t>(c)]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && visible[static_cast<size_t>(c)])
                ++c;
            // With a width of 40 and cells 1 and 2 visible, the run goes from 16 to min(40, 48) =
            // 40, so it never passes the picture's edge.
            runs.push_back({first * kVisibleCell, cellY * kVisibleCell, std::min(w, c * kVisibleCell), y1});
        }
    }
    SDL_UnlockSurface(surface);
    return runs;
}

float areaWithin(const Vec2 (&quad)[4], const PixelRect& rect) {
    // The quadrilateral cut by each edge of the rectangle in turn, then the shoelace formula.
    std::vector<Vec2> polygon(std::begin(quad), std::end(quad)), cut;
    const float bounds[4] = {static_cast<float>(rect.x), static_cast<float>(rect.y),
                             static_cast<float>(rect.x + rect.w), static_cast<float>(rect.y + rect.h)};
    for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
        // Edges 0 to 3 are left, top, right and bottom: even ones compare x, and the first two
        // keep what is at or above the limit.
        const bool alongX = edge % 2 == 0, keepsAbove = edge < 2;
        const float limit = bounds[edge];
        auto inside = [&](Vec2 p) {
            return keepsAbove ? (alongX ? p.x : p.y) >= limit : (alongX ? p.x : p.y) <= limit;
        };
        cut.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) cut.push_back(a);
            if (inside(a) != inside(b)) {
                // The ends lie on different sides, so the divisor is not zero. From x = 0 to x =
                // 10 with the limit 5, t is -5 / -10 = 0.5.
                const float t =
                    ((alongX ? a.x : a.y) - limit) / ((alongX ? a.x : a.y) - (alongX ? b.x : b.y));
                cut.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
            }
        }
        polygon.swap(cut);
    }
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sign depends on which way the corners run, so it is dropped. A 10x10 square at the
    // origin against {5, 5, 10, 10} leaves a 5x5 corner: twice is 50, the area 25. A polygon cut
    // away entirely gives 0.
    return std::abs(twice) / 2;
}

std::vector<PixelRect> clipBands(const std::vector<TexelRect>& runs, const Affine& texelToTarget,
                                 Size target) {
    const int width = static_cast<int>(target.width), height = static_cast<int>(target.height);
    const int bandCount = (height + kClipBandRows - 1) / kClipBandRows;
    // Each band starts as an inverted span, left at the width and right at 0, so the first run
    // sets both ends and an untouched band is recognised by l >= r.
    std::vector<int> left(static_cast<size_t>(bandCount), width), right(static_cast<size_t>(bandCount), 0);
    for (const TexelRect& run : runs) {
        // A texel within one of the run samples it when filtering.
        const Rect texels(static_cast<float>(run.x0 - 1), static_cast<float>(run.y0 - 1),
                          static_cast<float>(run.x1 - run.x0 + 2), static_cast<float>(run.y1 - run.y0 + 2));
        const Rect reach = texelToTarget.apply(texels);
        // x0 and y0 are inclusive, x1 and y1 exclusive: a reach from 10.3 to 20.2 becomes 9 to 22.
        const int x0 = std::max(0, static_cast<int>(std::floor(reach.getMinX())) - 1);
        const int x1 = std::min(width, static_cast<int>(std::ceil(reach.getMaxX())) + 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(reach.getMinY())) - 1);
        const int y1 = std::min(height, static_cast<int>(std::ceil(reach.getMaxY())) + 1);
        // Runs wholly off the target stop here, which also keeps the band indices below in range.
        if (x0 >= x1 || y0 >= y1) continue;
        // The last row is y1 - 1: rows 30 to 64 touch bands 0 and 1. Dividing y1 itself would add
        // band 2, which may lie past the end of the arrays.
        for (int band = y0 / kClipBandRows; band <= (y1 - 1) / kClipBandRows; ++band) {
            // A band holds a single span, so two runs far apart in it also cover the gap between
            // them.
            left[static_cast<size_t>(band)] = std::min(left[static_cast<size_t>(band)], x0);
            right[static_cast<size_t>(band)] = std::max(right[static_cast<size_t>(band)], x1);
        }
    }
    std::vector<PixelRect> bands;
    for (int band = 0; band < bandCount; ++band) {
        const int l = left[static_cast<size_t>(band)], r = right[static_cast<size_t>(band)];
        if (l >= r) continue;
        const int y = band * kClipBandRows, h = std::min(kClipBandRows, height - y);
        // Only touching bands merge, so a skipped empty band keeps its neighbours apart. Bands 0
        // and 1 both spanning 100 to 300 become {100, 0, 200, 64}.
        if (!bands.empty() && bands.back().x == l && bands.back().w == r - l &&
            bands.back().y + bands.back().h == y)
            bands.back().h += h;
        else
            bands.push_back({l, y, r - l, h});
    }
    return bands;
}

} // namespace ze
