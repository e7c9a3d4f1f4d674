// What the game asks of the platform, done the desktop way: no ads, sharing saves the picture
// into the user's pictures folder, and the back key on the home screen leaves the game when the
// host says how.
#pragma once

#include "game/core/platform_bridge.h"

#include <functional>
#include <string>

namespace zanthorel::host {

class DesktopBridge : public PlatformBridge {
public:
    // `picturesDir`: where shared pictures are copied (created when missing).
    explicit DesktopBridge(std::string picturesDir) : picturesDir_(std::move(picturesDir)) {}

    void showFullScreenAd() override;
    void openShareSheet(const std::string& imagePath) override;
    void mainActivityBackKey() override;

    // What the back key on the home screen does; empty: nothing (a headless run goes on).
    void setLeaveGame(std::function<void()> leaveGame) { leaveGame_ = std::move(leaveGame); }

private:
    std::string picturesDir_;
    std::function<void()> leaveGame_;
};

} // namespace zanthorel::host
