// Screenshots as PNG bytes, deflated in bands on several threads: whatever the size, the pitch
// and how well the pixels compress, the bytes decode to the very pixels encoded.
#include "engine/render/png_encoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// How well the pixels deflate: one repeated pixel, steady steps that wrap, or random bytes.
enum class Fill { Flat, Gradient, Noise };

struct EncodeCase {
    // Ends up in the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    int width, height;
    int padding; // bytes past each row
    Fill fill;

    // GoogleTest finds this by argument-dependent lookup; without it a failure would dump the
    // struct's raw bytes.
    friend void PrintTo(const EncodeCase& c, std::ostream* out) { *out << c.what; }
};

class PngEncoderTest : public ::testing::TestWithParam<EncodeCase> {};

std::uint8_t channel(const EncodeCase& c, int x, int y, int k, std::mt19937& random) {
    switch (c.fill) {
    case Fill::Flat:
        // Gives 10, 50, 90, 130 for k = 0 to 3, so even the flat picture is translucent and its
        // alpha has to survive.
        return static_cast<std::uint8_t>(40 * k + 10);
    case Fill::Gradient:
        // The cast wraps modulo 256: at x = 332, k = 3 the sum is 1328 and the byte is 48. Alpha
        // ignores y, since 3 - k is 0.
        return static_cast<std::uint8_t>(x * (k + 1) + y * (3 - k));
    case Fill::Noise:
        return static_cast<std::uint8_t>(random());
    }
    return 0;
}

TEST_P(PngEncoderTest, DecodesToTheSamePixels) {
    const EncodeCase& c = GetParam();
    const int pitch = c.width * 4 + c.padding;
    // Padding keeps 0xee and is never compared, but if it leaked into the PNG it would shift the
    // pixels and show up as mismatches.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * c.height, 0xee);
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(5);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            for (int k = 0; k < 4; ++k)
                pixels[y * pitch + x * 4 + k] = channel(c, x, y, k, random);
    // The surface borrows this buffer, so `pixels` must outlive it and remains ours to compare
    // with after the surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), c.width, c.height, 32, pitch,
                                                              SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    const std::string png = ze::encodePng(surface);
    SDL_FreeSurface(surface);
    ASSERT_FALSE(png.empty());

    // The final 1 has SDL_image close the stream, even on failure.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    // The loader may pick another pixel layout; this puts the bytes back in R, G, B, A order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, c.width);
    ASSERT_EQ(rgba->h, c.height);
    // Mismatches are counted, as an expectation per byte could print over three million failures
    // for the noise screen.
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
        // The decoded surface has its own pitch, which need not equal the padded one.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int i = 0; i < c.width * 4; ++i)
            wrong += row[i] != pixels[y * pitch + i];
    }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngEncoderTest,
                         ::testing::Values(EncodeCase{"one_pixel", 1, 1, 0, Fill::Gradient},
                                           EncodeCase{"one_row", 300, 1, 0, Fill::Noise},
                                           EncodeCase{"one_column", 1, 301, 0, Fill::Gradient},
                                           // Odd heights split unevenly; noise does not compress at all.
                                           EncodeCase{"screen_of_noise", 1024, 767, 0, Fill::Noise},
                                           EncodeCase{"screen_flat", 1024, 768, 0, Fill::Flat},
                                           EncodeCase{"padded_rows", 333, 97, 12, Fill::Gradient}),
                         [](const ::testing::TestParamInfo<EncodeCase>& info) {
                             return std::string(info.param.what);
                         });

TEST(PngEncoder, RefusesAnEmptySurface) {
    // An empty string signals failure, hence the check before decoding above.
    EXPECT_TRUE(ze::encodePng(nullptr).empty());
}

} // namespace
