/*
 * Starts an engine before each test and stops it afterwards. Log capture begins before the engine
 * starts and ends after it shuts down, so messages from both are kept. The folder is deleted last,
 * once the engine no longer uses it.
 */
#include "engine_fixture.h"

#include "tests/support/log_capture.h"
#include "tests/support/pictures.h"
#include "tests/support/test_folder.h"

#include <filesystem>

void EngineTest::SetUp() {
    dir_ = test_support::freshTestFolder("ze_engine_tests").string();
    test_support::captureLog(logLines_);
    ze::EngineConfig config;
    config.width = frameWidth_;
    config.height = frameHeight_;
    config.backend = backend_;
    config.contentDir = dir_;
    config.writableDir = dir_ + "/data";
    ASSERT_TRUE(ze::initEngine(config));
    ze::director().setDesignResolutionSize(test_support::kFixtureSize);
    auto scene = ze::Scene::create();
    // Taken before the scene is moved to the director, which leaves this pointer empty.
    layer_ = scene->addChild(ze::Layer::create());
    ze::director().runWithScene(std::move(scene));
}

void EngineTest::TearDown() {
    ze::shutdownEngine();
    test_support::releaseLog();
    std::filesystem::remove_all(dir_);
}

std::string writeSolidPng(const std::string& dir, const std::string& name, int w, int h, SDL_Color color) {
    test_support::writePng(std::filesystem::path(dir) / name, w, h, color);
    return name;
}
