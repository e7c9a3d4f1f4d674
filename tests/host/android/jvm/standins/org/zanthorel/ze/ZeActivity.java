package org.zanthorel.ze;

import org.zanthorel.test.Calls;

/** Stand-in for the engine's host activity: records the static calls the library makes. */
public class ZeActivity {
    public static void showInterstitialAd() {
        Calls.record("showInterstitialAd");
    }
}
