/*
 * Turns each platform request of the game into one callStatic; the success result is dropped, so a
 * failed call shows up only in the log.
 */
#include "host/android/jni_bridge.h"

#include "host/android/java_call.h"
#include "host/android/java_names.h"

#include <filesystem>

namespace zanthorel::android {

void JniBridge::showFullScreenAd() {
    callStatic({kHostActivityClass, "showInterstitialAd", "()V"});
}

void JniBridge::openShareSheet(const std::string& imagePath) {
    // Only the last path component is sent: "a/b/pic.png" becomes "pic.png".
    callStatic({kBridgeClass, "SaveImageAndroidJNI", "(Ljava/lang/String;)V"},
               std::filesystem::path(imagePath).filename().string());
}

void JniBridge::mainActivityBackKey() {
    callStatic({kMainActivityClass, "getInstance", "()Lorg/zanthorel/game/zanthorel;"});
}

} // namespace zanthorel::android
