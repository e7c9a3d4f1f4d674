// What the game asks of the platform, done the browser way: no ads, and sharing hands the
// picture to the browser as a download.
#pragma once

#include "game/core/platform_bridge.h"

#include <string>

namespace zanthorel::host {

class BrowserBridge : public PlatformBridge {
public:
    void showFullScreenAd() override;
    void openShareSheet(const std::string& imagePath) override;
    void mainActivityBackKey() override;
};

// "zanthorel-2025-06-01-142501.png" for a picture taken at that local time.
std::string downloadName(long long secondsSinceEpoch);

} // namespace zanthorel::host
