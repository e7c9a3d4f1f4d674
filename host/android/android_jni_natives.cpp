// The native methods of org.zanthorel.game.AndroidJNI.
#include "host/android/android_jni.h"

#include <jni.h>

extern "C" {

// JNI finds these functions by exported name, which spells out package, class and method, so a
// rename on one side must be matched on the other. The jclass parameter means the Java methods are
// static.
JNIEXPORT void JNICALL Java_org_zanthorel_game_AndroidJNI_ScaleMyView(JNIEnv*, jclass) {
    zanthorel::AndroidJNI::ScaleMyView();
}

JNIEXPORT void JNICALL Java_org_zanthorel_game_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    zanthorel::AndroidJNI::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_org_zanthorel_game_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    zanthorel::AndroidJNI::AdColonyVideoShown();
}

JNIEXPORT void JNICALL Java_org_zanthorel_game_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    zanthorel::AndroidJNI::saveShareCallback();
}

} // extern "C"
