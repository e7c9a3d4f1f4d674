#pragma once
// How far a host's frame loop lets the game fall behind real time, for every host.

namespace zanthorel::host {

// Further behind than this (a debugger stop, a dragged window, a tab or an app in the
// background), the game takes one capped step instead of racing through the missed frames.
inline constexpr double kMaxFrameLagSeconds = 0.25;

} // namespace zanthorel::host
