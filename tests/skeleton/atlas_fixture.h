#pragma once
// The atlas text the skeleton tests and the skeleton fuzz target share. Plain
// text, no test framework: the fuzz targets include it too.

namespace skel::test {

// One 256 x 128 page: an upright 40 x 20 picture, a sideways one and a trimmed one.
inline const char* const kAtlasText = R"(
page.png
size: 256, 128
filter: Linear, Linear
body
  bounds: 0, 0, 40, 20
arm
  bounds: 64, 0, 40, 20
  rotate: 90
eye
  bounds: 128, 0, 10, 10
  offsets: 2, 4, 16, 16
)";

} // namespace skel::test
