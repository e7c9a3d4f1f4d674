/*
 * Gives native threads a JNI environment and a way to load the app's classes. JNI_OnLoad runs
 * first: it records the VM and caches the class loader of the bridge class, and both are shared by
 * all later calls. currentEnv then attaches a thread when needed, and loadClass uses the cached
 * loader or falls back to FindClass. takePendingException clears failures along the way so that
 * further JNI calls are allowed.
 */
#include "host/android/jvm.h"

#include "host/android/attach_thread.h"
#include "host/android/java_names.h"

#include "engine/platform/log.h"

#include <string>

namespace zanthorel::android {
namespace {

JavaVM* recordedVm = nullptr;
// Null means no loader was cached, and loadClass tests this to choose its path. It must be global,
// as a local reference would die when JNI_OnLoad returns.
jobject classLoader = nullptr; // global reference
jmethodID loadClassMethod = nullptr;

// Detaches a thread that this library attached, when the thread ends.
struct AttachedThread {
    // Set only when currentEnv did the attaching, so threads that Java or other code attached are
    // never detached here.
    bool attached = false;
    ~AttachedThread() {
        if (attached && recordedVm) recordedVm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

// Caches the class loader of our own classes; JNI_OnLoad runs with it as FindClass's loader.
void cacheClassLoader(JNIEnv* env) {
    if (classLoader) return;
    jclass anchor = env->FindClass(kBridgeClass);
    if (!anchor) {
        ze::log("JNI: %s not found (%s); classes resolve through FindClass", kBridgeClass,
                takePendingException(env).c_str());
        return;
    }
    jclass classClass = env->FindClass("java/lang/Class");
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID getClassLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    loadClassMethod = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jobject loader = env->CallObjectMethod(anchor, getClassLoader);
    // Taken before the branch, so nothing stays pending on either path.
    const std::string failure = takePendingException(env);
    if (loader)
        classLoader = env->NewGlobalRef(loader);
    else
        ze::log("JNI: no class loader for %s (%s); classes resolve through FindClass", kBridgeClass,
                failure.c_str());
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(loaderClass);
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(anchor);
}

} // namespace

JNIEnv* currentEnv() {
    if (!recordedVm) {
        ze::log("JNI: no Java VM recorded");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint status = recordedVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    // Already attached: the flag stays unset and the thread is left attached when it ends.
    if (status == JNI_OK) return env;
    if (status == JNI_EDETACHED && attachCurrentThread(recordedVm, &env) == JNI_OK) {
        attachedThread.attached = true;
        return env;
    }
    ze::log("JNI: cannot reach the Java VM from this thread");
    return nullptr;
}

jclass loadClass(JNIEnv* env, const char* slashedName) {
    if (!classLoader) {
        jclass found = env->FindClass(slashedName);
        if (!found) takePendingException(env);
        return found;
    }
    // ClassLoader.loadClass expects dots where JNI uses slashes: "org/zanthorel/game/AndroidJNI"
    // becomes "org.zanthorel.game.AndroidJNI".
    std::string dotted = slashedName;
    for (char& c : dotted)
        if (c == '/') c = '.';
    jstring name = env->NewStringUTF(dotted.c_str());
    auto found = static_cast<jclass>(env->CallObjectMethod(classLoader, loadClassMethod, name));
    env->DeleteLocalRef(name);
    // loadClass reports a missing class by throwing, so the exception decides the outcome, not the
    // returned reference.
    if (env->ExceptionCheck()) {
        takePendingException(env);
        if (found) env->DeleteLocalRef(found);
        return nullptr;
    }
    return found;
}

std::string takePendingException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return "";
    // Must come before the lookups below, which may not run with an exception pending; the local
    // reference keeps the throwable usable.
    env->ExceptionClear();
    std::string text = "an exception";
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (env->ExceptionCheck()) {
        env->ExceptionClear(); // toString() itself threw: keep the plain text
    } else if (described) {
        if (const char* chars = env->GetStringUTFChars(described, nullptr)) {
            text = chars;
            env->ReleaseStringUTFChars(described, chars);
        }
        env->DeleteLocalRef(described);
    }
    env->DeleteLocalRef(objectClass);
    env->DeleteLocalRef(thrown);
    return text;
}

} // namespace zanthorel::android

// The library is loaded: record the VM for later calls into Java.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    using namespace zanthorel::android;
    recordedVm = vm;
    JNIEnv* env = nullptr;
    // JNI_ERR makes the library load fail, whereas a missing class loader is only logged and
    // loading goes on.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return JNI_ERR;
    cacheClassLoader(env);
    return JNI_VERSION_1_4;
}
