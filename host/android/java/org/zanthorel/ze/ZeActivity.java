package org.zanthorel.ze;

import android.app.Activity;
import android.content.res.AssetManager;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.util.Log;
import android.view.KeyEvent;
import android.view.MotionEvent;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The engine's host activity: owns the GL surface, runs the game on the surface's renderer
 * thread and forwards touches, the back key and the lifecycle to it. The game's own activity
 * derives from it.
 */
public abstract class ZeActivity extends Activity {
    private static final String TAG = "ZeActivity";
    /** Resources in the package's assets folder, unpacked to files for the engine. */
    private static final String CONTENT_ASSETS = "content";

    static {
        System.loadLibrary("zanthorel");
    }

    private static ZeActivity current;
    private GLSurfaceView surface;

    /** The game asks for a full-screen ad (between levels). Called on the renderer thread. */
    public static void showInterstitialAd() {
        final ZeActivity activity = current;
        if (activity != null) activity.runOnUiThread(activity::onInterstitialAdRequested);
    }

    /** On the UI thread: show a full-screen ad, if the app has any. */
    protected void onInterstitialAdRequested() {}

    /** Runs r on the game's thread, between two frames. */
    protected final void runOnGameThread(Runnable r) {
        surface.queueEvent(r);
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
        File content = new File(getFilesDir(), CONTENT_ASSETS);
        try {
            unpack(getAssets(), CONTENT_ASSETS, content);
        } catch (IOException e) {
            Log.e(TAG, "cannot unpack the game's resources", e);
        }
        ZeNative.nativeSetFolders(content.getAbsolutePath(), getFilesDir().getAbsolutePath());

        surface = new GLSurfaceView(this);
        surface.setEGLContextClientVersion(2);
        surface.setPreserveEGLContextOnPause(true);
        surface.setRenderer(new GameRenderer());
        setContentView(surface);
    }

    @Override
    protected void onPause() {
        runOnGameThread(ZeNative::nativeOnPause);
        surface.onPause();
        super.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        surface.onResume();
        runOnGameThread(ZeNative::nativeOnResume);
    }

    @Override
    protected void onDestroy() {
        runOnGameThread(ZeNative::nativeOnDestroy);
        if (current == this) current = null;
        super.onDestroy();
    }

    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        if (keyCode != KeyEvent.KEYCODE_BACK) return super.onKeyDown(keyCode, event);
        runOnGameThread(ZeNative::nativeBackKey);
        return true;
    }

    @Override
    public boolean onTouchEvent(MotionEvent event) {
        final int action = event.getActionMasked();
        for (int i = 0; i < event.getPointerCount(); i++) {
            final int id = event.getPointerId(i);
            final float x = event.getX(i), y = event.getY(i);
            final boolean isActionPointer = i == event.getActionIndex();
            switch (action) {
            case MotionEvent.ACTION_DOWN:
            case MotionEvent.ACTION_POINTER_DOWN:
                if (isActionPointer) runOnGameThread(() -> ZeNative.nativeTouchBegan(id, x, y));
                break;
            case MotionEvent.ACTION_MOVE:
                runOnGameThread(() -> ZeNative.nativeTouchMoved(id, x, y));
                break;
            case MotionEvent.ACTION_UP:
            case MotionEvent.ACTION_POINTER_UP:
                if (isActionPointer) runOnGameThread(() -> ZeNative.nativeTouchEnded(id, x, y));
                break;
            case MotionEvent.ACTION_CANCEL:
                runOnGameThread(() -> ZeNative.nativeTouchCancelled(id, x, y));
                break;
            default:
                break;
            }
        }
        return true;
    }

    /** Copies an assets folder to dir, file by file (the engine reads plain files). */
    private static void unpack(AssetManager assets, String path, File dir) throws IOException {
        String[] names = assets.list(path);
        if (names == null || names.length == 0) {
            try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(dir)) {
                byte[] buffer = new byte[64 * 1024];
                for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
            }
            return;
        }
        if (!dir.isDirectory() && !dir.mkdirs()) throw new IOException("cannot create " + dir);
        for (String name : names) unpack(assets, path + "/" + name, new File(dir, name));
    }

    /** The game's frame loop: launch on the first surface, reload on a re-created one. */
    private static final class GameRenderer implements GLSurfaceView.Renderer {
        private boolean surfaceIsNew;
        private long lastFrameNanos;

        @Override
        public void onSurfaceCreated(GL10 unused, EGLConfig config) {
            surfaceIsNew = true;
        }

        @Override
        public void onSurfaceChanged(GL10 unused, int width, int height) {
            if (!surfaceIsNew) return; // a size change alone is not a new surface
            surfaceIsNew = false;
            ZeNative.nativeInit(width, height);
            lastFrameNanos = System.nanoTime();
        }

        @Override
        public void onDrawFrame(GL10 unused) {
            final long now = System.nanoTime();
            ZeNative.nativeRender((now - lastFrameNanos) / 1e9f);
            lastFrameNanos = now;
        }
    }
}
