package org.zanthorel.ze;

/**
 * The engine's native entry points. The host activity calls them from its renderer thread, which
 * is the game's main thread: every game call happens there. Touch points are surface pixels, y
 * down.
 */
public final class ZeNative {
    private ZeNative() {}

    /** Where the unpacked resources are and where the game may write; before the first surface. */
    public static native void nativeSetFolders(String contentDir, String writableDir);

    /**
     * A drawing surface of width x height pixels exists. The first call launches the game; later
     * calls (the surface was lost and re-created) only reload the engine's graphics state and post
     * "event_come_to_foreground".
     */
    public static native void nativeInit(int width, int height);

    /** One frame, seconds after the previous one. */
    public static native void nativeRender(float seconds);

    public static native void nativeTouchBegan(int id, float x, float y);
    public static native void nativeTouchMoved(int id, float x, float y);
    public static native void nativeTouchEnded(int id, float x, float y);
    public static native void nativeTouchCancelled(int id, float x, float y);
    public static native void nativeBackKey();

    /** The activity left the foreground: the frame loop stops and the music pauses. */
    public static native void nativeOnPause();
    /** The activity is back: the frame loop and the music resume. */
    public static native void nativeOnResume();
    /** The activity is finished: the game and the engine stop. */
    public static native void nativeOnDestroy();
}
