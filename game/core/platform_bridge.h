#pragma once
// The few operations the game asks of the platform it runs on. Each host (window and headless,
// browser, Java) implements them and hands its bridge to its run; the game calls them through
// demoClass.

#include <string>

namespace zanthorel {

class PlatformBridge {
public:
    virtual ~PlatformBridge() = default;

    // A full-screen advertisement between levels (the desktop shows none).
    virtual void showFullScreenAd() = 0;
    // Hand a saved picture (full path) to the platform's share sheet.
    virtual void openShareSheet(const std::string& imagePath) = 0;
    // The back key on the main screen: the main activity's turn.
    virtual void mainActivityBackKey() = 0;
};

// Installs the bridge the game calls; nullptr removes it (calls then only trace).
// The host keeps ownership and keeps the bridge alive while the game runs.
void setPlatformBridge(PlatformBridge* bridge);

} // namespace zanthorel
