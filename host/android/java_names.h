// The Java classes the library calls and is called by (names with slashes, as JNI wants them).
#pragma once

namespace zanthorel::android {

// The engine's host activity: owns the drawing surface, shows ads.
inline constexpr const char* kHostActivityClass = "org/zanthorel/ze/ZeActivity";
// The bridge class: share sheet, and the native ad and share callbacks.
inline constexpr const char* kBridgeClass = "org/zanthorel/game/AndroidJNI";
// The game's main activity.
inline constexpr const char* kMainActivityClass = "org/zanthorel/game/zanthorel";

} // namespace zanthorel::android
