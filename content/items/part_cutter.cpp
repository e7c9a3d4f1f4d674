/*
 * Divides an item's pixels among its parts: each pixel goes to the home nearest to it after a wavy
 * shift, then round tabs are pushed across shared edges. The label array in PartCut is the state
 * that the steps hand on, with -1 for transparent pixels and otherwise a part index from 0. Homes
 * must be checked first, and islands are merged both before and after the tabs. partMask() later
 * reads the finished labels and widens a part slightly under its neighbours.
 */
#include "content/items/part_cutter.h"

#include "content/common/rng.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace content {
namespace {

// Smallest part area in pixels: about a 60 x 60 square, easy to grab.
constexpr int kMinPartArea = 3200;

// Amplitudes are in pixels, phases in radians and frequencies in radians per pixel.
struct Wave {
    double ax, ay, px, py, fx, fy;
};

// False outside the picture too, so callers can probe around a point without their own bounds
// check.
bool opaque(const Image& img, int x, int y) {
    return x >= 0 && y >= 0 && x < img.width && y < img.height && img.at(x, y)[3] == 255;
}

// Requires a full disc of opaque pixels around the home. This also ensures that the home's own
// pixel gets a label, which mergeIslands() relies on to recognise a part's main piece.
void checkHome(const Image& whole, Point home, int index, const std::string& what) {
    const int cx = static_cast<int>(std::floor(home.x)), cy = static_cast<int>(std::floor(home.y));
    const int r = static_cast<int>(kHomeMargin);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r && !opaque(whole, cx + dx, cy + dy))
                throw std::runtime_error(what + ": home of part " + std::to_string(index + 1) +
                                         " lies outside the item or within " + std::to_string(r) +
                                         " px of its edge");
}

int nearestHome(const std::vector<Point>& homes, double x, double y) {
    int best = 0;
    double bestDistance = 1e300;
    for (size_t i = 0; i < homes.size(); ++i) {
        const double d = std::hypot(x - homes[i].x, y - homes[i].y);
        // Strictly less, so a tie goes to the lower part index.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Moves stray islands (pieces of a part not connected to its home) to the
// part they touch most, so every part is one piece where the item is.
void mergeIslands(PartCut& cut, const std::vector<Point>& homes) {
    const int w = cut.width, h = cut.height;
    // Numbers each flood-filled piece and doubles as the visited mark. Moved pixels keep their
    // number, so the scan does not visit them again under their new label.
    std::vector<int> component(cut.label.size(), -1);
    int next = 0;
    std::vector<size_t> stack;
    for (size_t start = 0; start < cut.label.size(); ++start) {
        if (cut.label[start] < 0 || component[start] >= 0) continue;
        const int part = cut.label[start];
        std::vector<size_t> pixels;
        std::map<int, int> touching;
        bool holdsHome = false;
        const size_t homeIndex = static_cast<size_t>(std::floor(homes[static_cast<size_t>(part)].y)) * w +
                                 static_cast<size_t>(std::floor(homes[static_cast<size_t>(part)].x));
        stack.push_back(start);
        // Marked when pushed, not when popped, so no pixel enters the stack twice.
        component[start] = next;
        while (!stack.empty()) {
            const size_t p = stack.back();
            stack.pop_back();
            pixels.push_back(p);
            holdsHome |= p == homeIndex;
            const int x = static_cast<int>(p % w), y = static_cast<int>(p / w);
            // Only side neighbours connect; pieces that meet at a corner count as separate.
            const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                const size_t q = static_cast<size_t>(ny[k]) * w + nx[k];
                if (cut.label[q] == part) {
                    if (component[q] < 0) {
                        component[q] = next;
                        stack.push_back(q);
                    }
                } else if (cut.label[q] >= 0) {
                    // Counts shared pixel sides, so a pixel bordering the same part on two sides
                    // adds 2.
                    ++touching[cut.label[q]];
                }
            }
        }
        ++next;
        // A piece with no labelled neighbour has no part to join, for example one cut off by
        // transparent pixels, so it keeps its label.
        if (holdsHome || touching.empty()) continue;
        // On a tie the first entry wins, which in the ordered map is the lowest part index.
        const auto best = std::max_element(touching.begin(), touching.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        for (size_t p : pixels)
            cut.label[p] = static_cast<int8_t>(best->first);
    }
}

// A round knob of part a pushed into part b at the middle of their shared edge.
void addTab(PartCut& cut, const Image& whole, const std::vector<Point>& homes, int a, int b, Rng& rng) {
    const int w = cut.width, h = cut.height;
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            if (cut.at(x, y) == a && (cut.at(x + 1, y) == b || cut.at(x, y + 1) == b)) {
                sx += x;
                sy += y;
                ++count;
            }
    // An edge count of 49 gives radius 11.2 and needs 56, so it gets no tab; 100 gives 16, clamped
    // to 15, and needs 75, so it does.
    const double radius = std::clamp(std::sqrt(static_cast<double>(count)) * 1.6, 9.0, 15.0);
    // Also covers parts that do not touch: a count of 0 returns here, before the division by
    // count.
    if (count < 5 * radius) return; // too short an edge for a tab
    // The edge pixel nearest the centroid of the edge.
    const double mx = sx / count, my = sy / count;
    // The centroid of a curved edge can lie off the edge, so a second scan finds a real edge pixel
    // to hold the tab.
    double bx = 0, by = 0, best = 1e300;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            if (cut.at(x, y) == a && (cut.at(x + 1, y) == b || cut.at(x, y + 1) == b)) {
                const double d = std::hypot(x - mx, y - my);
                if (d < best) {
                    best = d;
                    bx = x;
                    by = y;
                }
            }
    // Chance decides which part gets the knob; from here on, a is the part that grows and b the
    // one that loses pixels.
    if (rng.uniform() < 0.5) std::swap(a, b);
    const Point from = homes[static_cast<size_t>(a)], to = homes[static_cast<size_t>(b)];
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    // The centre sits 0.9 radius past the edge towards b's home, so the knob still overlaps a: at
    // radius 10 it reaches from 1 px before the edge pixel to 19 px beyond it.
    const double cx = bx + (to.x - from.x) / len * radius * 0.9,
                 cy = by + (to.y - from.y) / len * radius * 0.9;
    // Keeps the knob clear of the margin around b's home, which must stay in b.
    if (std::hypot(to.x - cx, to.y - cy) < radius + kHomeMargin) return;
    const int r = static_cast<int>(std::ceil(radius));
    // Only where the knob lies wholly inside the item and inside these two parts.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int x = static_cast<int>(std::lround(cx)) + dx, y = static_cast<int>(std::lround(cy)) + dy;
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > radius + 3) continue;
            if (!opaque(whole, x, y)) return;
            const int label = cut.at(x, y);
            if (label != a && label != b) return;
        }
    // Painting starts only after the whole check has passed, so a refused tab leaves the labels
    // untouched. The check also keeps these writes inside the picture.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int x = static_cast<int>(std::lround(cx)) + dx, y = static_cast<int>(std::lround(cy)) + dy;
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius)
                cut.label[static_cast<size_t>(y) * w + x] = static_cast<int8_t>(a);
        }
}

} // namespace

PartCut cutParts(const Image& whole, const std::vector<Point>& homes, uint64_t seed,
                 const std::string& what) {
    for (size_t i = 0; i < homes.size(); ++i)
        checkHome(whole, homes[i], static_cast<int>(i), what);
    Rng rng(seed);
    // Two crossed sine waves bend the straight Voronoi edges into gentle curves.
    Wave wave{rng.range(4, 6),
              rng.range(4, 6),
              rng.range(0, 6.3),
              rng.range(0, 6.3),
              2 * M_PI / rng.range(55, 75),
              2 * M_PI / rng.range(55, 75)};
    PartCut cut{whole.width, whole.height, std::vector<int8_t>(whole.rgba.size() / 4, -1)};
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            // Partly transparent pixels get a label as well, so the item's soft rim stays with its
            // parts.
            if (whole.at(x, y)[3] == 0) continue;
            // The sideways shift depends on the row and the vertical shift on the column. It moves
            // only the point being measured, by at most 6 px, so no pixel of the picture itself
            // moves.
            const double px = x + 0.5 + wave.ax * std::sin(y * wave.fy + wave.py);
            const double py = y + 0.5 + wave.ay * std::sin(x * wave.fx + wave.px);
            cut.label[static_cast<size_t>(y) * whole.width + x] =
                static_cast<int8_t>(nearestHome(homes, px, py));
        }
    // The waves can split off slivers; merging them first lets the tabs be placed on settled
    // edges.
    mergeIslands(cut, homes);
    for (size_t a = 0; a < homes.size(); ++a)
        for (size_t b = a + 1; b < homes.size(); ++b)
            addTab(cut, whole, homes, static_cast<int>(a), static_cast<int>(b), rng);
    // A knob can cut a piece of b away from its home, so islands are merged once more.
    mergeIslands(cut, homes);

    // Measured on the final labels, without the overlap that partMask() adds.
    std::vector<int> area(homes.size(), 0);
    for (int8_t label : cut.label)
        if (label >= 0) ++area[static_cast<size_t>(label)];
    for (size_t i = 0; i < homes.size(); ++i)
        if (area[i] < kMinPartArea)
            throw std::runtime_error(what + ": part " + std::to_string(i + 1) + " has only " +
                                     std::to_string(area[i]) + " px, too small to grab");
    return cut;
}

// Takes the part's own pixels plus opaque pixels of other parts up to 2 px away, so neighbours
// overlap along a cut. The picture must have the same size as the cut.
std::vector<uint8_t> partMask(const PartCut& cut, const Image& picture, int part) {
    std::vector<uint8_t> mask(cut.label.size(), 0);
    for (int y = 0; y < cut.height; ++y)
        for (int x = 0; x < cut.width; ++x) {
            const size_t p = static_cast<size_t>(y) * cut.width + x;
            if (cut.label[p] == part) {
                mask[p] = 1;
                continue;
            }
            // Partly transparent pixels stay with their own part alone, because two overlapping
            // copies would look denser than the whole picture.
            if (cut.label[p] < 0 || picture.at(x, y)[3] != 255) continue;
            // The mask test ends the outer loop, since the break below leaves only the inner one.
            for (int dy = -2; dy <= 2 && !mask[p]; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    // Limits the search to a disc: an offset of (2, 0) gives 4 and counts, (2, 1)
                    // gives 5 and does not.
                    if (dx * dx + dy * dy > 4 || qx < 0 || qy < 0 || qx >= cut.width || qy >= cut.height)
                        continue;
                    if (cut.at(qx, qy) == part) {
                        mask[p] = 1;
                        break;
                    }
                }
        }
    return mask;
}

} // namespace content
