// What the game asks of the platform, done the desktop way: no ads, sharing saves the picture
// into the user's pictures folder.
#pragma once

#include "game/app/platform_bridge.h"

#include <string>

namespace zanthorel::host {

class DesktopBridge : public PlatformBridge {
public:
    // `picturesDir`: where shared pictures are copied (created when missing).
    explicit DesktopBridge(std::string picturesDir) : picturesDir_(std::move(picturesDir)) {}

    void showFullScreenAd() override;
    void openShareSheet(const std::string& imagePath) override;
    void mainActivityBackKey() override;

private:
    std::string picturesDir_;
};

} // namespace zanthorel::host
