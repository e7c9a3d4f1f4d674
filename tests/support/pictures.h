#pragma once
// PNG pictures written at test time: one colour, with rectangles of other colours on it.

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <filesystem>
#include <initializer_list>

namespace test_support {

struct FilledRect {
    SDL_Rect area; // in pixels, from the top-left corner
    SDL_Color color;
};

// A width x height RGBA picture of `color`, the rectangles drawn over it in order.
void writePng(const std::filesystem::path& file, int width, int height, SDL_Color color,
              std::initializer_list<FilledRect> rects = {});

} // namespace test_support
