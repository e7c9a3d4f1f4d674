#pragma once
// The native methods the host's bridge class calls back. Their arguments are
// ignored, and they touch only stored settings and the log, never the game
// state. The Java host reaches them through its JNI glue; the desktop hosts
// and the tests call them directly.

namespace zanthorel::AndroidJNI {

void ScaleMyView();
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

// The stored bool the two ad callbacks write; no game code reads it.
inline constexpr const char* kAdAvailableKey = "isAdColonyAdAvailable";

} // namespace zanthorel::AndroidJNI
