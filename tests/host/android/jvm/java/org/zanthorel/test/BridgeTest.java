package org.zanthorel.test;

import org.zanthorel.game.AndroidJNI;
import org.zanthorel.ze.ZeNative;

import java.io.File;
import java.io.RandomAccessFile;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Drives the game's native library the way the Java host does: surface, frames, touches, the
 * lifecycle and every native method, and checks every Java call the game makes. Argument: the
 * content folder. Exits non-zero on the first failed check.
 */
public final class BridgeTest {
    private static final float FRAME = 1f / 60;
    // The surface is the design size, so view pixels are design units with y flipped.
    private static final int WIDTH = 1024, HEIGHT = 768;

    private static final List<String> traces = new ArrayList<>();
    private static final List<String> logs = new ArrayList<>();
    private static int checks;

    public static void main(String[] args) throws Exception {
        System.loadLibrary("zanthorel");
        System.loadLibrary("zanthorel_jni_probe");
        Probe.record();
        File work = Files.createTempDirectory("zanthorel_jni").toFile();
        File files = new File(work, "files");
        try {
            nothingIsStoredBeforeTheFolders();
            ZeNative.nativeSetFolders(args[0], files.getPath());
            settingsThatAreNoFile(args[0], files);
            launchesOnce();
            badTouchesAreRefused();
            shareFromThePlayScreen(files);
            adAndBackKeyReachTheirActivities();
            nativeCallbacks(files);
            pauseAndResume();
            recreatedSurfaceKeepsTheGame();
            failedCallsAreSkippedCleanly();
            callsFromANativeThreadFindTheAppClasses();
        } finally {
            ZeNative.nativeOnDestroy();
            deleteTree(work);
        }
        ZeNative.nativeRender(FRAME); // after the end: ignored
        System.out.println("bridge test: " + checks + " checks passed");
    }

    /** A setting stored before the host names its folders went to the process's current folder. */
    static void nothingIsStoredBeforeTheFolders() {
        File stray = new File(System.getProperty("user.dir"), "UserDefault.json");
        stray.delete();
        AndroidJNI.isAdColonyAdAvailable();
        collect();
        check(!stray.exists(), "no settings file in the current folder");
        check(countContaining(logs, "no writable folder yet") == 1, "one log line says why: " + logs);
        logs.clear();
    }

    /**
     * The settings file replaced by a folder (the old reader threw through the JVM), a FIFO (it
     * blocked for ever), a link to a device or a huge sparse file (it read until the memory ran
     * out): one log line, and the game goes on with empty settings.
     */
    static void settingsThatAreNoFile(String content, File files) throws Exception {
        File settings = new File(files, "UserDefault.json");
        String[] kinds = {"folder", "fifo", "device", "sparse"};
        for (String kind : kinds) {
            deleteTree(settings);
            switch (kind) {
            case "folder": check(settings.mkdirs(), "made the folder"); break;
            case "fifo": check(new ProcessBuilder("mkfifo", settings.getPath()).start().waitFor() == 0, "mkfifo"); break;
            case "device": Files.createSymbolicLink(settings.toPath(), Paths.get("/dev/zero")); break;
            default:
                try (RandomAccessFile file = new RandomAccessFile(settings, "rw")) {
                    file.setLength(3L << 30);
                }
            }
            ZeNative.nativeSetFolders(content, files.getPath()); // the settings are read again
            AndroidJNI.isAdColonyAdAvailable();
            collect();
            check(countContaining(logs, "settings cannot be read") == 1, kind + ": one log line: " + logs);
            logs.clear();
        }
        deleteTree(settings);
        ZeNative.nativeSetFolders(content, files.getPath());
    }

    static void launchesOnce() {
        ZeNative.nativeRender(FRAME); // before the surface: ignored
        // Out of range, as on the command line: drawn at 1024 x 768 (a 20000 x 20000 surface took
        // 1.6 GB and 15 s a frame).
        ZeNative.nativeInit(20000, 20000);
        steps(60);
        collect();
        check(Probe.frameWidth() == WIDTH, "the surface size is capped: " + Probe.frameWidth());
        check(countContaining(logs, "Native init: a 20000x20000 surface") == 1, "one log line for the size");
        check(!Probe.isTallPhone(), "a 1024 x 768 surface is no tall phone");
        check(count(traces, "bridge Initialize_AdmobBanner") == 1, "launched once");
        check(count(traces, "music MUSIC.mp3 loop") == 1, "the music started");
        check(Calls.take().isEmpty(), "no Java call at launch");
    }

    /** Points that are not finite or far off any screen overflowed the pager's page number. */
    static void badTouchesAreRefused() {
        float[] bad = {Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY, 3e38f, -1e6f};
        for (float value : bad) {
            ZeNative.nativeTouchBegan(0, value, 100);
            ZeNative.nativeTouchMoved(0, 100, value);
            ZeNative.nativeTouchEnded(0, value, value);
            ZeNative.nativeTouchCancelled(0, value, 100);
            steps(1);
        }
        collect();
        check(countContaining(logs, "Native touch: ") == 4 * bad.length, "each bad touch refused with a log line");
        logs.clear();
    }

    static void shareFromThePlayScreen(File files) {
        Probe.openFruitLevel(1);
        steps(140);
        tap(959, 701); // the settings gear
        steps(63);
        tap(959, 413); // share, three 96-pixel buttons below the gear once the panel is open
        steps(2);
        collect();
        check(count(traces, "bridge Open_Share_Sheet") == 1, "the share button reached the bridge");
        // The promotion operations stay inside the library: traced, no Java call.
        check(count(traces, "bridge ZEVPromotion_HideMoreButton") >= 1, "the play screen hid the promotion");
        check(new File(files, "Image_Save.png").isFile(), "the screenshot was saved");
        expectCalls(Arrays.asList("getInstance", "share Image_Save.png"), "share");

        // A second finger that the system cancels, then the back key: one screen up.
        ZeNative.nativeTouchBegan(1, 100, 700);
        steps(1);
        ZeNative.nativeTouchCancelled(1, 100, 700);
        traces.clear();
        ZeNative.nativeBackKey();
        steps(90);
        collect();
        check(count(traces, "scene ") == 1, "the back key left the play screen: " + traces);
    }

    static void adAndBackKeyReachTheirActivities() {
        Probe.bridge("ShowFullScreenAd");
        Probe.bridge("MainActivity_BackKey");
        expectCalls(Arrays.asList("showInterstitialAd", "getInstance"), "ad and back key");
        collect();
        check(count(logs, "Back Key Click") == 1, "the back key line is logged once, by the game, not again by the bridge");
    }

    static void nativeCallbacks(File files) throws Exception {
        AndroidJNI.ScaleMyView();
        AndroidJNI.isAdColonyAdAvailable();
        String settings = readSettings(files);
        check(settings.contains("isAdColonyAdAvailable") && settings.contains("true"),
              "the ad flag is stored and flushed: " + settings);
        AndroidJNI.AdColonyVideoShown();
        settings = readSettings(files);
        check(settings.contains("isAdColonyAdAvailable") && settings.contains("false"),
              "the ad flag is cleared and flushed: " + settings);
        AndroidJNI.saveShareCallback();
        collect();
        check(count(logs, "AdColony ad Available") == 1, "the ad message");
        check(count(logs, "AdColony Video Compelte") == 1, "the video message");
        check(count(logs, "Sharing Done") == 1, "the share callback");
        check(Calls.take().isEmpty(), "the callbacks call no Java");
    }

    static void pauseAndResume() {
        ZeNative.nativeOnPause();
        steps(30);
        ZeNative.nativeOnResume();
        steps(1);
        collect();
        check(count(traces, "pause ") == 1 && count(traces, "resume ") == 1, "the music paused and resumed");
        // The first frame after a long pause does not leap over the time the app was away.
        double before = Probe.gameTime();
        ZeNative.nativeRender(30f);
        check(Probe.gameTime() - before <= 0.25 + 1e-9, "a 30 s frame steps at most 0.25 s");
    }

    static void recreatedSurfaceKeepsTheGame() {
        long scene = Probe.runningScene();
        int level = Probe.currentLevel();
        collect();
        traces.clear();
        ZeNative.nativeInit(WIDTH, HEIGHT);
        steps(10);
        collect();
        check(Probe.runningScene() == scene && Probe.currentLevel() == level, "the same scene and level");
        check(count(traces, "scene ") == 0 && count(traces, "bridge Initialize_AdmobBanner") == 0,
              "not launched again");
        check(count(traces, "notification event_come_to_foreground") == 1, "the notification, once");
    }

    static void failedCallsAreSkippedCleanly() {
        String[][] cases = {
            {"org/zanthorel/test/Missing", "boom", "()V"},        // no such class
            {"org/zanthorel/test/Probe", "missing", "()V"},       // no such method
            {"org/zanthorel/ze/ZeActivity", "showInterstitialAd", "(I)V"}, // wrong signature
            {"org/zanthorel/test/Probe", "boom", "()V"},          // the callee throws
        };
        for (String[] c : cases) {
            logs.clear();
            boolean called = Probe.call(c[0], c[1], c[2]); // a pending exception would throw here
            collect();
            check(!called, "skipped: " + String.join(" ", c));
            check(countContaining(logs, " skipped: ") == 1, "one log line for " + String.join(" ", c) + ": " + logs);
        }
        check(Calls.take().isEmpty(), "no stand-in was called");
        check(Probe.call("org/zanthorel/ze/ZeActivity", "showInterstitialAd", "()V"), "a good call still works");
        expectCalls(Arrays.asList("showInterstitialAd"), "after the failures");
    }

    static void callsFromANativeThreadFindTheAppClasses() {
        check(Probe.callOnNativeThread("org/zanthorel/ze/ZeActivity", "showInterstitialAd", "()V"),
              "called from a native thread");
        Thread caller = Calls.lastThread();
        expectCalls(Arrays.asList("showInterstitialAd"), "native thread");
        check(caller != null && caller != Thread.currentThread(), "it arrived on the other thread");
    }

    // ---- helpers

    static void steps(int frames) {
        for (int i = 0; i < frames; i++) ZeNative.nativeRender(FRAME);
    }

    static void tap(float designX, float designY) {
        float x = designX * WIDTH / 1024, y = (768 - designY) * HEIGHT / 768;
        ZeNative.nativeTouchBegan(0, x, y);
        steps(1);
        ZeNative.nativeTouchMoved(0, x, y);
        steps(1);
        ZeNative.nativeTouchEnded(0, x, y);
        steps(1);
    }

    static void collect() {
        traces.addAll(Arrays.asList(Probe.takeTraces()));
        logs.addAll(Arrays.asList(Probe.takeLogs()));
    }

    static int count(List<String> lines, String prefix) {
        return (int) lines.stream().filter(line -> line.startsWith(prefix)).count();
    }

    static int countContaining(List<String> lines, String part) {
        return (int) lines.stream().filter(line -> line.contains(part)).count();
    }

    static String readSettings(File files) throws Exception {
        return new String(Files.readAllBytes(new File(files, "UserDefault.json").toPath()));
    }

    static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null)
            for (File child : children) deleteTree(child);
        file.delete();
    }

    static void expectCalls(List<String> expected, String what) {
        List<String> actual = Calls.take();
        check(actual.equals(expected), what + ": expected " + expected + ", got " + actual);
    }

    static void check(boolean ok, String what) {
        checks++;
        if (!ok) throw new AssertionError(what);
    }
}
