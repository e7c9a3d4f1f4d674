/*
 * Derives a translucent shadow and a light grey version from a level's finished picture, keeping
 * its size so that part masks and frames still line up. The shadow first measures how deep each
 * pixel lies inside the item, then turns that depth and the optional part labels into one darkness
 * value that drives both colour and opacity. The grey version needs two passes, one to find the
 * median brightness and one to remap every pixel around it.
 */
#include "content/items/picture_variants.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// Steps inward from the transparent outside (4-neighbour), capped at `limit`.
std::vector<uint8_t> insideDistance(const Image& img, int limit) {
    const int w = img.width, h = img.height;
    std::vector<uint8_t> d(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            d[static_cast<size_t>(y) * w + x] = img.at(x, y)[3] < 128 ? 0 : limit;
    // Values only fall, and each pass settles at least one more step inward, so `limit` passes are
    // enough. The loops skip the outermost pixels, which keep their starting value, so neighbour
    // reads need no bounds checks.
    for (int pass = 0; pass < limit; ++pass)
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) {
                uint8_t& v = d[static_cast<size_t>(y) * w + x];
                const uint8_t n =
                    std::min({d[static_cast<size_t>(y) * w + x - 1], d[static_cast<size_t>(y) * w + x + 1],
                              d[static_cast<size_t>(y - 1) * w + x], d[static_cast<size_t>(y + 1) * w + x]});
                v = std::min<uint8_t>(v, static_cast<uint8_t>(n + 1));
            }
    return d;
}

} // namespace

Image shadowPicture(const Image& whole, const PartCut* cut) {
    constexpr int kRim = 4;
    const std::vector<uint8_t> depth = insideDistance(whole, kRim);
    Image out{whole.width, whole.height, std::vector<uint8_t>(whole.rgba.size(), 0)};
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            const uint8_t a = whole.at(x, y)[3];
            if (a == 0) continue;
            const int label = cut ? cut->at(x, y) : -1;
            bool cutLine = false;
            for (int k = 0; k < 4 && label >= 0; ++k) {
                const int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                if (nx < 0 || ny < 0 || nx >= cut->width || ny >= cut->height) continue;
                const int other = cut->at(nx, ny);
                // A neighbour outside the item (-1) is no cut; the rim already darkens that side.
                // Pixels on both sides of a cut match, making the line two pixels wide.
                cutLine |= other >= 0 && other != label;
            }
            // Depths 0, 1, 2, 3 and 4 give 1, 0.75, 0.5, 0.25 and 0.
            const double rim =
                1.0 - std::min<double>(depth[static_cast<size_t>(y) * whole.width + x], kRim) / kRim;
            // Body: cool grey-brown; rim and cuts darker and more opaque.
            double r = 0.42, g = 0.40, b = 0.44, alpha = 0.50;
            // The larger value, not the sum, keeps `dark` within 1 where a cut meets the rim, so
            // alpha peaks at 0.85.
            const double dark = std::max(rim, cutLine ? 0.85 : 0.0);
            r -= 0.22 * dark;
            g -= 0.22 * dark;
            b -= 0.20 * dark;
            alpha += 0.35 * dark;
            uint8_t* px = out.at(x, y);
            px[0] = static_cast<uint8_t>(std::lround(r * 255));
            px[1] = static_cast<uint8_t>(std::lround(g * 255));
            px[2] = static_cast<uint8_t>(std::lround(b * 255));
            // Scaling by the source alpha keeps the smooth edge: an opaque body pixel gets 128, a
            // faint one proportionally less.
            px[3] = static_cast<uint8_t>(std::lround(alpha * a));
        }
    return out;
}

Image neutralPicture(const Image& whole) {
    auto luminance = [](const uint8_t* px) { return (0.30 * px[0] + 0.59 * px[1] + 0.11 * px[2]) / 255.0; };
    // The body's median brightness becomes light grey whatever the item's colour;
    // outlines and shading below it stay clearly darker, highlights lighter.
    std::vector<double> body;
    for (size_t i = 0; i < whole.rgba.size(); i += 4)
        if (whole.rgba[i + 3] == 255) body.push_back(luminance(&whole.rgba[i]));
    double median = 0.5;
    if (!body.empty()) {
        std::nth_element(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(body.size() / 2),
                         body.end());
        // The clamp keeps all three divisors below above zero, even for a black or white item.
        median = std::clamp(body[body.size() / 2], 0.1, 0.9);
    }
    const double dark = median * 0.6;
    Image out = whole;
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        const double l = luminance(&out.rgba[i]);
        // The three ramps meet at 0.45 and 0.78. With median 0.5, `dark` is 0.3 and brightness
        // 0.15, 0.4 and 0.75 become 0.30, 0.615 and 0.89.
        const double v = l < dark     ? 0.15 + 0.30 * l / dark
                         : l < median ? 0.45 + 0.33 * (l - dark) / (median - dark)
                                      : 0.78 + 0.22 * std::min(1.0, (l - median) / (1 - median));
        const uint8_t grey = static_cast<uint8_t>(std::lround(v * 255));
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = grey;
    }
    return out;
}

} // namespace content
