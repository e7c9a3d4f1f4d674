#include "engine_fixture.h"

#include "engine/platform/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <unistd.h>

void EngineTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs from different build folders apart.
    dir_ = (std::filesystem::temp_directory_path() / ("ze_engine_tests_" + std::to_string(getpid())) /
            info->test_suite_name() / info->name())
               .string();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ze::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    ze::EngineConfig config;
    config.width = frameWidth_;
    config.height = frameHeight_;
    config.backend = backend_;
    config.contentDir = dir_;
    config.writableDir = dir_ + "/data";
    ASSERT_TRUE(ze::initEngine(config));
    ze::director().setDesignResolutionSize({1024, 768});
    auto scene = ze::Scene::create();
    layer_ = scene->addChild(ze::Layer::create());
    ze::director().runWithScene(std::move(scene));
}

void EngineTest::TearDown() {
    ze::shutdownEngine();
    ze::setLogSink({});
    std::filesystem::remove_all(dir_);
}

std::string writeSolidPng(const std::string& dir, const std::string& name, int w, int h, SDL_Color color) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    IMG_SavePNG(surface, (dir + "/" + name).c_str());
    SDL_FreeSurface(surface);
    return name;
}
