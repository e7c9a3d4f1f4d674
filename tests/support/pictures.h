#pragma once
// PNG pictures written at test time (one colour, with rectangles of other colours on it), and
// pictures read back as bytes.

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <filesystem>
#include <initializer_list>
#include <vector>

namespace test_support {

struct FilledRect {
    SDL_Rect area; // in pixels, from the top-left corner
    SDL_Color color;
};

// A width x height RGBA picture of `color`, the rectangles drawn over it in order.
void writePng(const std::filesystem::path& file, int width, int height, SDL_Color color,
              std::initializer_list<FilledRect> rects = {});

// The pixels of a picture file as RGBA bytes, row after row with no padding; empty when the
// file cannot be read.
std::vector<Uint8> readRgba(const std::filesystem::path& file);

} // namespace test_support
