#pragma once
// The operations through which the game asks its platform for ads, sharing
// and cross-promotion. Every call is traced as `bridge <operation>`; those
// that reach the platform go through the installed PlatformBridge, the rest
// do nothing beyond the trace.

namespace zanthorel {

// The picture a share hands on, saved in the writable dir by the play screen.
inline constexpr const char* kShareImageFile = "Image_Save.png";

class demoClass {
public:
    demoClass() = delete;

    // Level selection, when three puzzles of its category have been completed.
    static void ShowFullScreenAd();
    // Shares the screenshot kShareImageFile from the writable dir.
    static void Open_Share_Sheet();
    // The back key on the main screen.
    static void MainActivity_BackKey();

    static void Initialize_AdmobBanner();
    static void LoadZEVPromotion();
    static void ZEVPromotion_ShowMoreButton();
    static void ZEVPromotion_HideMoreButton();
    static void ZEVPromotion_ShowHomeScreenPopup(bool show);
};

} // namespace zanthorel
