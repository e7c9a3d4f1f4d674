#pragma once
// The size of the engine-level fixtures (engine, skeleton and media tests): a headless frame of
// this many pixels and a design area of the same size, so one design unit is one pixel. A test
// that opens another window keeps this design area.

#include "engine/core/geometry.h"

namespace test_support {

inline constexpr int kFixtureWidth = 1024, kFixtureHeight = 768;
inline constexpr ze::Size kFixtureSize{kFixtureWidth, kFixtureHeight};
inline constexpr ze::Vec2 kFixtureCentre{kFixtureWidth / 2, kFixtureHeight / 2};

} // namespace test_support
