// What the game asks of the platform, done by the Java host: each operation is one static call
// into Java.
#pragma once

#include "game/core/platform_bridge.h"

namespace zanthorel::android {

class JniBridge : public PlatformBridge {
public:
    // ZeActivity.showInterstitialAd()
    void showFullScreenAd() override;
    // AndroidJNI.SaveImageAndroidJNI(the picture's file name); the activity finds the file in
    // its files folder, which is the engine's writable folder.
    void openShareSheet(const std::string& imagePath) override;
    // zanthorel.getInstance(); the activity it returns is not used.
    void mainActivityBackKey() override;
};

} // namespace zanthorel::android
