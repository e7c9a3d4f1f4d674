/*
 * Makes one static Java call at a time and turns each failure into a log line and a false result.
 * The public functions get the thread's environment and open a local reference frame; inside it
 * the signature is checked, the class loaded, the method looked up and the call made. A pending
 * exception is taken at the step that raised it, since most JNI calls are not allowed while one is
 * pending.
 */
#include "host/android/java_call.h"

#include "host/android/jvm.h"

#include "engine/platform/log.h"

#include <cstring>

namespace zanthorel::android {
namespace {

// Enough for the class, the method, a result and the arguments of one call.
constexpr jint kLocalFrame = 16;

enum class Result { Void, Object, Unsupported };

// Sorts a signature by what follows its last ')': "(Ljava/lang/String;)V" gives Void,
// "()Lorg/zanthorel/game/zanthorel;" and array results give Object, and "()I" gives Unsupported.
Result resultOf(const char* signature) {
    const char* close = std::strrchr(signature, ')');
    if (!close) return Result::Unsupported;
    if (std::strcmp(close + 1, "V") == 0) return Result::Void;
    if (close[1] == 'L' || close[1] == '[') return Result::Object;
    return Result::Unsupported;
}

void skipped(const JavaStaticMethod& m, const char* why, const std::string& detail = "") {
    ze::log("Java call %s.%s%s skipped: %s%s%s", m.className, m.name, m.signature, why,
            detail.empty() ? "" : ": ", detail.c_str());
}

// Inside a local frame the caller pops, so every reference made here is released.
bool callInFrame(JNIEnv* env, const JavaStaticMethod& method, const jvalue* arguments) {
    // Checked before any lookup, so an unsupported signature never loads a class.
    const Result result = resultOf(method.signature);
    if (result == Result::Unsupported) {
        skipped(method, "only void and object results are supported");
        return false;
    }
    jclass javaClass = loadClass(env, method.className);
    if (!javaClass) {
        skipped(method, "class not found");
        return false;
    }
    jmethodID id = env->GetStaticMethodID(javaClass, method.name, method.signature);
    if (!id) {
        // A failed lookup leaves a NoSuchMethodError pending; taking it clears it and supplies the
        // log detail.
        skipped(method, "no such method", takePendingException(env));
        return false;
    }
    if (result == Result::Void)
        env->CallStaticVoidMethodA(javaClass, id, arguments);
    else
        env->CallStaticObjectMethodA(javaClass, id, arguments); // the frame releases the result
    // A Java exception doesn't unwind native code, so it must be asked for after the call.
    if (env->ExceptionCheck()) {
        skipped(method, "it threw", takePendingException(env));
        return false;
    }
    return true;
}

} // namespace

bool callStatic(const JavaStaticMethod& method, const jvalue* arguments) {
    JNIEnv* env = currentEnv();
    if (!env) {
        skipped(method, "no Java environment");
        return false;
    }
    if (env->PushLocalFrame(kLocalFrame) != JNI_OK) {
        skipped(method, "out of local references", takePendingException(env));
        return false;
    }
    const bool called = callInFrame(env, method, arguments);
    // Runs whether or not the call succeeded, to balance the push; nullptr because no reference is
    // carried out of the frame.
    env->PopLocalFrame(nullptr);
    return called;
}

bool callStatic(const JavaStaticMethod& method, const std::string& argument) {
    JNIEnv* env = currentEnv();
    if (!env) {
        skipped(method, "no Java environment");
        return false;
    }
    jvalue value;
    // Made before the other overload pushes its frame, so popping that frame doesn't release it
    // and it is deleted by hand below.
    value.l = env->NewStringUTF(argument.c_str());
    if (!value.l) {
        skipped(method, "cannot make the string argument", takePendingException(env));
        return false;
    }
    const bool called = callStatic(method, &value);
    env->DeleteLocalRef(value.l);
    return called;
}

} // namespace zanthorel::android
