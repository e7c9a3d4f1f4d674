#pragma once
// The ranges the game takes from outside, whichever way a value comes in (the command line, an
// input script, the Java host's calls): anything beyond them is refused at the border.

namespace zanthorel::host {

// A window or drawing surface side, in pixels, and the size used when none (or none within
// those sides) is given.
inline constexpr int kMinWindowSide = 16;
inline constexpr int kMaxWindowSide = 8192;
inline constexpr int kDefaultWindowWidth = 1024, kDefaultWindowHeight = 768;
// A touch point's coordinate, in window pixels: far beyond any screen, far below where float
// arithmetic on it (the pager's page number, say) would overflow an int.
inline constexpr double kMaxPointCoordinate = 100000;

} // namespace zanthorel::host
