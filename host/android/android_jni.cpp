/*
 * Answers the Java side's ad and share callbacks; the two ad callbacks show a message box first
 * and then store whether an ad is available.
 */
#include "host/android/android_jni.h"

#include "engine/platform/log.h"
#include "engine/platform/message_box.h"
#include "engine/platform/settings.h"

namespace zanthorel::AndroidJNI {

namespace {

void storeAdAvailable(bool available) {
    ze::userDefault().setBoolForKey(kAdAvailableKey, available);
    // Flushed at once, so the flag doesn't wait for a later save.
    ze::userDefault().flush();
}

} // namespace

void ScaleMyView() {}

void isAdColonyAdAvailable() {
    ze::messageBox("AdColony ad Available", "AdColony ad Available");
    storeAdAvailable(true);
}

void AdColonyVideoShown() {
    ze::messageBox("AdColony Video Compelte", "AdColony Video Compelte");
    storeAdAvailable(false);
}

void saveShareCallback() {
    ze::log("Sharing Done");
}

} // namespace zanthorel::AndroidJNI
