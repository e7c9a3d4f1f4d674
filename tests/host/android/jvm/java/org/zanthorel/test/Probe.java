package org.zanthorel.test;

/** Test-only native helpers (libzanthorel_jni_probe) that look inside the running game. */
public final class Probe {
    private Probe() {}

    /** From now on, every trace record ("kind details") and log line is kept. */
    public static native void record();
    public static native String[] takeTraces();
    public static native String[] takeLogs();

    /** The running scene, as an identity that survives only as long as the scene does. */
    public static native long runningScene();
    public static native int currentLevel();
    /** Simulated seconds the game has run. */
    public static native double gameTime();
    public static native boolean isTallPhone();
    /** The width in pixels of the frame the engine draws. */
    public static native int frameWidth();

    /** Replaces the running scene with the fruit play screen of a level. */
    public static native void openFruitLevel(int level);
    /** One of the game's bridge operations: "ShowFullScreenAd" or "MainActivity_BackKey". */
    public static native void bridge(String operation);

    /** A static Java call made through the library's call path; false when it was skipped. */
    public static native boolean call(String className, String name, String signature);
    /** The same from a thread that native code started and attached. */
    public static native boolean callOnNativeThread(String className, String name, String signature);

    /** A callee that throws. */
    public static void boom() {
        throw new IllegalStateException("boom");
    }
}
