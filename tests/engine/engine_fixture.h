#pragma once
// A headless engine (software renderer unless a test asks for OpenGL; a frame and a design area of
// the fixture size, test_support::kFixtureSize) with an empty running scene, plus picture fixtures
// written at test time.

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "tests/support/fixture_size.h"

#include <SDL_pixels.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Frame size in pixels; override before SetUp by setting frameWidth_/frameHeight_.
    int frameWidth_ = test_support::kFixtureWidth, frameHeight_ = test_support::kFixtureHeight;
    // The renderer; override before SetUp.
    ze::RenderBackend backend_ = ze::RenderBackend::Software;
    // A layer alone in the running scene, on stage.
    ze::Layer* layer_ = nullptr;
    // The dir holding fixture pictures (the content dir) and the writable dir.
    std::string dir_;
    // Every log line of the test.
    std::vector<std::string> logLines_;
};

// Writes a PNG of one colour into the content dir and returns its name.
std::string writeSolidPng(const std::string& dir, const std::string& name, int w, int h, SDL_Color color);
