#pragma once
// What the native methods of the Java bridge class AndroidJNI do. Their arguments are
// ignored, and they touch only stored settings and the log, never the game state. The JNI
// entry points (android_jni_natives.cpp) forward here; the tests call these directly.

namespace zanthorel::AndroidJNI {

void ScaleMyView();
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

// The stored bool the two ad callbacks write; no game code reads it.
inline constexpr const char* kAdAvailableKey = "isAdColonyAdAvailable";

} // namespace zanthorel::AndroidJNI
