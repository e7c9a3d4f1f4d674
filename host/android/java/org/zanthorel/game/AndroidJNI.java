package org.zanthorel.game;

/**
 * The bridge between the game's native library and the app: the library calls the static
 * methods, the app calls the native ones when an ad or a share finishes.
 */
public final class AndroidJNI {
    private AndroidJNI() {}

    /** Nothing to do: the design size is fixed by the game. */
    public static native void ScaleMyView();
    /** A rewarded video is ready: stores the flag "isAdColonyAdAvailable". */
    public static native void isAdColonyAdAvailable();
    /** The rewarded video was shown: clears the flag. */
    public static native void AdColonyVideoShown();
    /** The share sheet was closed. */
    public static native void saveShareCallback();

    /**
     * Called by the library: the game saved its screenshot as fileName in the app's files
     * folder; offer it to the share sheet.
     */
    public static void SaveImageAndroidJNI(String fileName) {
        zanthorel activity = zanthorel.getInstance();
        if (activity != null) activity.shareImage(fileName);
    }
}
