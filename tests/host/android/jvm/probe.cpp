// Test-only natives of org.zanthorel.test.Probe: they look inside the game that the library
// under test runs, and use the library's own Java call path with any class, name and signature.
#include "host/android/java_call.h"
#include "host/android/jvm.h"

#include "catalogue/category.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "game/core/demo_class.h"
#include "game/core/game_state.h"
#include "game/core/navigation.h"

#include <jni.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Filled by the sinks that record installs and emptied by the take calls; both stay empty until
// record has run.
std::vector<std::string> traces, logs;

// Copies the characters so that the JNI buffer can be released at once. If the VM cannot provide
// the buffer, the result is an empty string and there is nothing to release.
std::string text(JNIEnv* env, jstring value) {
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string copy = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(value, chars);
    return copy;
}

// Hands the lines over once: the buffer is cleared after copying, so the next call returns only
// what was recorded since. With no lines the array has length 0, not null.
jobjectArray takeLines(JNIEnv* env, std::vector<std::string>& lines) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        jstring line = env->NewStringUTF(lines[i].c_str());
        env->SetObjectArrayElement(array, static_cast<jsize>(i), line);
        // The array holds its own reference to the string. Without this delete, a long recording
        // would pile up one local reference per line until the native method returns.
        env->DeleteLocalRef(line);
    }
    env->DeleteLocalRef(stringClass);
    lines.clear();
    return array;
}

} // namespace

extern "C" {

// Its own, so that loading the probe does not run the library's JNI_OnLoad a second time.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_4;
}

// Starts the recording. A trace is kept as its kind, one space and its details, without the time.
// The views are copied into strings because they need not outlive the sink call. Lines already
// held are not cleared.
JNIEXPORT void JNICALL Java_org_zanthorel_test_Probe_record(JNIEnv*, jclass) {
    ze::setTraceSink([](double, std::string_view kind, std::string_view details) {
        traces.push_back(std::string(kind) + " " + std::string(details));
    });
    ze::setLogSink([](const std::string& line) { logs.push_back(line); });
}

JNIEXPORT jobjectArray JNICALL Java_org_zanthorel_test_Probe_takeTraces(JNIEnv* env, jclass) {
    return takeLines(env, traces);
}

JNIEXPORT jobjectArray JNICALL Java_org_zanthorel_test_Probe_takeLogs(JNIEnv* env, jclass) {
    return takeLines(env, logs);
}

// The scene's address as a plain number, 0 when no scene runs. Java can only compare it with an
// earlier value to see whether the scene was replaced.
JNIEXPORT jlong JNICALL Java_org_zanthorel_test_Probe_runningScene(JNIEnv*, jclass) {
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(ze::director().getRunningScene()));
}

JNIEXPORT jdouble JNICALL Java_org_zanthorel_test_Probe_gameTime(JNIEnv*, jclass) {
    return ze::director().getTotalTime();
}

JNIEXPORT jint JNICALL Java_org_zanthorel_test_Probe_currentLevel(JNIEnv*, jclass) {
    return zanthorel::Current_Level;
}

JNIEXPORT jboolean JNICALL Java_org_zanthorel_test_Probe_isTallPhone(JNIEnv*, jclass) {
    return zanthorel::isIphone5 ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_org_zanthorel_test_Probe_frameWidth(JNIEnv*, jclass) {
    return static_cast<jint>(ze::director().getFrameSize().width);
}

JNIEXPORT void JNICALL Java_org_zanthorel_test_Probe_openFruitLevel(JNIEnv*, jclass, jint level) {
    // The level goes into the global before the scene is made, because playScene is given only the
    // category.
    zanthorel::Current_Level = level;
    ze::director().replaceScene(zanthorel::playScene(zanthorel::Category::Fruit));
}

// Calls the game's own bridge function for one of two operation names; any other name does nothing
// and reports nothing.
JNIEXPORT void JNICALL Java_org_zanthorel_test_Probe_bridge(JNIEnv* env, jclass, jstring operation) {
    const std::string name = text(env, operation);
    if (name == "ShowFullScreenAd") zanthorel::demoClass::ShowFullScreenAd();
    if (name == "MainActivity_BackKey") zanthorel::demoClass::MainActivity_BackKey();
}

JNIEXPORT jboolean JNICALL Java_org_zanthorel_test_Probe_call(JNIEnv* env, jclass, jstring className,
                                                              jstring name, jstring signature) {
    // The strings are named locals because callStatic receives bare pointers into them, which must
    // stay valid until it returns.
    const std::string c = text(env, className), n = text(env, name), s = text(env, signature);
    return zanthorel::android::callStatic({c.c_str(), n.c_str(), s.c_str()}) ? JNI_TRUE : JNI_FALSE;
}

// Makes the same call from a new C++ thread, which the VM does not know until it is attached. The
// arguments are read beforehand, since env and the jstring references belong to the calling
// thread.
JNIEXPORT jboolean JNICALL Java_org_zanthorel_test_Probe_callOnNativeThread(JNIEnv* env, jclass,
                                                                            jstring className, jstring name,
                                                                            jstring signature) {
    const std::string c = text(env, className), n = text(env, name), s = text(env, signature);
    bool called = false;
    // The join must come before the return: the lambda writes to called and reads the strings by
    // reference, all of them on this stack frame.
    std::thread([&] { called = zanthorel::android::callStatic({c.c_str(), n.c_str(), s.c_str()}); }).join();
    return called ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"
