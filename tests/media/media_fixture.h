#pragma once
// A headless engine on a fresh content dir, with the trace and the log captured.

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "tests/support/fixture_size.h"
#include "tests/support/log_capture.h"
#include "tests/support/pictures.h"
#include "tests/support/test_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace media_test {

class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::freshTestFolder("ze_media");
        ze::EngineConfig config;
        config.contentDir = dir_.string();
        config.writableDir = (dir_ / "data").string();
        config.seed = seed_;
        config.width = frameSize_.w;
        config.height = frameSize_.h;
        ASSERT_TRUE(ze::initEngine(config));
        ze::setTraceSink([this](double, std::string_view kind, std::string_view details) {
            traces_.push_back(std::string(kind) + (details.empty() ? "" : " ") + std::string(details));
        });
        test_support::captureLog(logs_);
    }

    void TearDown() override {
        ze::shutdownEngine();
        ze::setTraceSink(nullptr);
        test_support::releaseLog();
        std::filesystem::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    bool traced(const std::string& line) const {
        return std::find(traces_.begin(), traces_.end(), line) != traces_.end();
    }

    // Log lines that mention `text`.
    std::size_t logsAbout(const std::string& text) const { return test_support::linesAbout(logs_, text); }

    // The current frame as RGBA pixels, row by row from the top (software renderer: exact).
    std::vector<SDL_Color> frame() {
        const std::string shot = path("shot.png");
        EXPECT_TRUE(ze::director().saveScreenshot(shot));
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        // RGBA32 means bytes in the order r, g, b, a on any machine, matching SDL_Color, which is
        // what the cast below relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* first = static_cast<const SDL_Color*>(rgba->pixels);
        std::vector<SDL_Color> pixels(first, first + rgba->w * rgba->h);
        // pixelAt needs this width, so frame() has to be called before it.
        frameWidth_ = rgba->w;
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
        return pixels;
    }

    // A pixel of the last frame at design point (x, y), y up, on a frame as big as its design area.
    SDL_Color pixelAt(const std::vector<SDL_Color>& pixels, int x, int y) const {
        return pixels[static_cast<std::size_t>((frameSize_.h - 1 - y) * frameWidth_ + x)];
    }

    // A square picture of one colour in the content dir.
    void writePicture(const std::string& name, int width, int height, SDL_Color color) {
        test_support::writePng(path(name), width, height, color);
    }

    int frameWidth_ = 0;
    struct {
        int w = test_support::kFixtureWidth, h = test_support::kFixtureHeight;
    } frameSize_;
    std::uint32_t seed_ = 1;
    std::filesystem::path dir_;
    std::vector<std::string> traces_;
    std::vector<std::string> logs_;
};

} // namespace media_test

// Stands outside the namespace because SDL_Color is a global type; std::vector and gtest find it
// by argument-dependent lookup.
inline bool operator==(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
inline std::ostream& operator<<(std::ostream& out, SDL_Color c) {
    // Without the int conversions the channels would be printed as characters.
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
