// The native methods of org.zanthorel.ze.ZeNative, which the engine's host activity calls from
// its renderer thread: the surface, frames, touches, the back key and the activity lifecycle.
// Touch points are surface pixels, y down.
#include "host/android/game_host.h"

#include "engine/input/input_queue.h"

#include <jni.h>

#include <string>

namespace {

// Copies a Java string into native memory, so that the JVM's buffer can be released before
// returning. A null reference gives an empty string.
std::string text(JNIEnv* env, jstring value) {
    if (!value) return "";
    const char* chars = env->GetStringUTFChars(value, nullptr);
    if (!chars) return ""; // out of memory: the pending exception reaches the caller
    std::string copy = chars;
    env->ReleaseStringUTFChars(value, chars);
    return copy;
}

// True between a successful launch and shutdown.
bool running() {
    return zanthorel::android::gameHost().isLaunched();
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeSetFolders(JNIEnv* env, jclass,
                                                                       jstring contentDir,
                                                                       jstring writableDir) {
    // Must come before the first nativeInit, because the launch copies both folders into the
    // session's options. An empty writable folder is only logged, and the settings are not
    // reloaded.
    zanthorel::android::gameHost().setFolders(text(env, contentDir), text(env, writableDir));
}

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // Launches the game when no session exists, else only announces the return to the foreground.
    // A failed launch leaves no session, so the next surface tries again.
    zanthorel::android::gameHost().surfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeRender(JNIEnv*, jclass, jfloat seconds) {
    // GameHost drops the frame when the time is zero, negative or NaN, and caps a long one at
    // kMaxFrameLagSeconds.
    zanthorel::android::gameHost().frame(seconds);
}

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeTouchBegan(JNIEnv*, jclass, jint id, jfloat x,
                                                                       jfloat y) {
    // The four touch entry points differ only in phase; GameHost checks for a running game and a
    // usable point before queueing.
    zanthorel::android::gameHost().touch(zanthorel::android::GameHost::TouchPhase::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeTouchMoved(JNIEnv*, jclass, jint id, jfloat x,
                                                                       jfloat y) {
    zanthorel::android::gameHost().touch(zanthorel::android::GameHost::TouchPhase::Moved, id, x, y);
}

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeTouchEnded(JNIEnv*, jclass, jint id, jfloat x,
                                                                       jfloat y) {
    zanthorel::android::gameHost().touch(zanthorel::android::GameHost::TouchPhase::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeTouchCancelled(JNIEnv*, jclass, jint id, jfloat x,
                                                                           jfloat y) {
    zanthorel::android::gameHost().touch(zanthorel::android::GameHost::TouchPhase::Cancelled, id, x, y);
}

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeBackKey(JNIEnv*, jclass) {
    // This goes straight to the input queue, not through GameHost, so the check for a running game
    // has to be made here.
    if (running()) ze::queueBackKey();
}

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeOnPause(JNIEnv*, jclass) {
    // Pauses for the Background reason, the same one that nativeOnResume lifts.
    zanthorel::android::gameHost().enterBackground();
}

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeOnResume(JNIEnv*, jclass) {
    zanthorel::android::gameHost().enterForeground();
}

JNIEXPORT void JNICALL Java_org_zanthorel_ze_ZeNative_nativeOnDestroy(JNIEnv*, jclass) {
    // Closes and drops the session, so a surface created later in the same process launches a new
    // game.
    zanthorel::android::gameHost().shutdown();
}

} // extern "C"
