// The offscreen OpenGL backend draws like the software one (or falls back to it).
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include "tests/support/fixture_size.h"
#include "tests/support/pictures.h"
#include "tests/support/test_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using test_support::kFixtureCentre;
using test_support::kFixtureHeight;
using test_support::kFixtureWidth;

// The offscreen OpenGL backend on a frame of the fixture size, reading and writing in `dir`.
ze::EngineConfig offscreenConfig(const std::string& dir) {
    ze::EngineConfig config;
    config.backend = ze::RenderBackend::OffscreenGL;
    config.width = kFixtureWidth;
    config.height = kFixtureHeight;
    config.contentDir = dir;
    config.writableDir = dir;
    return config;
}

// The pixels of a PNG, read as RGBA: pixel(x, y) with y down from the top.
struct Pixels {
    explicit Pixels(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Pixels() { SDL_FreeSurface(rgba); }
    std::vector<int> operator()(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    SDL_Surface* rgba = nullptr;
};

TEST(OffscreenBackend, RendersASpriteIntoARenderTarget) {
    const std::string dir = test_support::freshTestFolder("ze_engine_offscreen").string();
    test_support::writePng(dir + "/red.png", 64, 64, {255, 0, 0, 255});

    ze::ScopedEngine engine(offscreenConfig(dir));
    ASSERT_NE(ze::director().renderer(), nullptr);
    const std::string& name = ze::director().renderer()->getBackendName();
    EXPECT_TRUE(name == "opengl" || name == "software") << name;

    auto scene = ze::Scene::create();
    auto* sprite = scene->addChild(ze::Sprite::create("red.png"));
    sprite->setPosition(kFixtureCentre);
    auto target = ze::RenderTexture::create(kFixtureWidth, kFixtureHeight);
    target->render(*scene);
    ASSERT_TRUE(target->saveToFile("gl.png"));
    const Pixels pixel(dir + "/gl.png");
    ASSERT_NE(pixel.rgba, nullptr);
    EXPECT_EQ(pixel(kFixtureWidth / 2, kFixtureHeight / 2), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(100, 100), (std::vector<int>{0, 0, 0, 0}));
    ze::director().step(ze::kFrameStep); // a full frame on this backend
    std::filesystem::remove_all(dir);
}

// A background a little larger than the target, with a transparent border that lies outside
// it, is drawn pixel for pixel without blending or filtering: the target shows its inside
// exactly, edge columns and rows included.
TEST(OffscreenBackend, BackgroundWithItsBorderOutsideTheTargetShowsItsInsideExactly) {
    const std::string dir = test_support::freshTestFolder("ze_engine_background").string();
    constexpr int kBorder = 2, kW = kFixtureWidth + 2 * kBorder, kH = kFixtureHeight + 2 * kBorder;
    constexpr int kLastColumn = kFixtureWidth - 1, kLastRow = kFixtureHeight - 1;
    test_support::writePng(
        dir + "/background.png", kW, kH, {0, 0, 0, 0},
        {{{kBorder, kBorder, kFixtureWidth, kFixtureHeight}, {10, 200, 30, 255}},
         {{kBorder, kBorder, 1, kFixtureHeight}, {255, 0, 0, 255}},             // the first visible column
         {{kBorder, kBorder + kLastRow, kFixtureWidth, 1}, {0, 0, 255, 255}}}); // the last visible row

    ze::ScopedEngine engine(offscreenConfig(dir));
    auto scene = ze::Scene::create();
    auto* background = scene->addChild(ze::Sprite::create("background.png"));
    background->setPosition(kFixtureCentre);
    ASSERT_EQ(background->getTexture()->getOpaqueInset(), kBorder);
    ze::director().runWithScene(std::move(scene));
    ASSERT_TRUE(ze::director().saveScreenshot(dir + "/shot.png"));
    const Pixels pixel(dir + "/shot.png");
    ASSERT_NE(pixel.rgba, nullptr);
    EXPECT_EQ(pixel(0, 100), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(1, 100), (std::vector<int>{10, 200, 30, 255}));
    EXPECT_EQ(pixel(500, kLastRow), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(pixel(500, kLastRow - 1), (std::vector<int>{10, 200, 30, 255}));
    EXPECT_EQ(pixel(kLastColumn, 0), (std::vector<int>{10, 200, 30, 255}));
    std::filesystem::remove_all(dir);
}

} // namespace
