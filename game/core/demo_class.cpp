/*
 * Holds one process-wide bridge pointer and forwards three of the game's requests through it. The
 * trace comes before the null test, so a run without a bridge records the same operations as one
 * with it.
 */
#include "game/core/demo_class.h"

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "game/core/platform_bridge.h"

namespace zanthorel {

namespace {

// Borrowed and never deleted here: a host must pass nullptr to setPlatformBridge before destroying
// its bridge, or later calls use a dangling pointer.
PlatformBridge* installedBridge = nullptr;

void traceBridge(const char* operation) {
    ze::trace("bridge", operation);
}

} // namespace

void setPlatformBridge(PlatformBridge* bridge) {
    installedBridge = bridge;
}

void demoClass::ShowFullScreenAd() {
    traceBridge("ShowFullScreenAd");
    if (installedBridge) installedBridge->showFullScreenAd();
}

void demoClass::Open_Share_Sheet() {
    traceBridge("Open_Share_Sheet");
    // Path and name are joined as they stand, so writablePath() has to end in a separator.
    if (installedBridge) installedBridge->openShareSheet(ze::writablePath() + kShareImageFile);
}

void demoClass::MainActivity_BackKey() {
    traceBridge("MainActivity_BackKey");
    if (installedBridge) installedBridge->mainActivityBackKey();
    ze::log("Back Key Click");
}

void demoClass::Initialize_AdmobBanner() {
    traceBridge("Initialize_AdmobBanner");
}

void demoClass::LoadZEVPromotion() {
    traceBridge("LoadZEVPromotion");
}

void demoClass::ZEVPromotion_ShowMoreButton() {
    traceBridge("ZEVPromotion_ShowMoreButton");
}

void demoClass::ZEVPromotion_HideMoreButton() {
    traceBridge("ZEVPromotion_HideMoreButton");
}

void demoClass::ZEVPromotion_ShowHomeScreenPopup(bool) {
    traceBridge("ZEVPromotion_ShowHomeScreenPopup");
}

} // namespace zanthorel
