#pragma once
// The design area: the units every position of the game and of its generated content is given
// in. The game stretches it onto any window (see game/core/layout.h).

namespace zanthorel {

inline constexpr float kDesignWidth = 1024;
inline constexpr float kDesignHeight = 768;

} // namespace zanthorel
