#pragma once
// PNG files of the content tool: straight (un-premultiplied) RGBA, no
// timestamps or other ancillary chunks, so the same pixels give the same bytes.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace content {

// Straight-alpha RGBA pixels, 4 bytes per pixel, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Every sprite keeps this many fully transparent pixels around its edge: the
// renderer never samples the last texel row and column of a rotated quad.
inline constexpr int kTransparentBorder = 2;

// Converts a cairo ARGB32 surface (premultiplied) to straight alpha and clears
// a transparent border of `border` pixels on every side.
Image imageFromSurface(cairo_surface_t* surface, int border = kTransparentBorder);

// Encodes as an 8-bit RGBA PNG. Deterministic.
std::vector<uint8_t> encodePng(const Image& image);

// Shorthand for encodePng(imageFromSurface(surface)).
std::vector<uint8_t> encodeSurfacePng(cairo_surface_t* surface);

// Decodes 8-bit non-interlaced greyscale, grey+alpha, RGB, RGBA or palette PNGs into RGBA.
// Returns nothing for anything else or for a broken file.
std::optional<Image> decodePng(const std::vector<uint8_t>& bytes);
std::optional<Image> readPng(const std::filesystem::path& path);

} // namespace content
