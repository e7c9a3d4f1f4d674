// Calls of Java static methods from native code, looked up by class, name and signature at the
// moment of the call. A call that cannot be made (no VM, no class, no method, wrong signature)
// or whose callee throws is skipped with one log line and leaves no exception pending; every
// local reference it made is released.
#pragma once

#include <jni.h>

#include <string>

namespace zanthorel::android {

struct JavaStaticMethod {
    const char* className; // with slashes: "org/zanthorel/game/AndroidJNI"
    const char* name;
    const char* signature; // returning void or an object; an object result is released unused
};

// The arguments are the signature's: jint, jboolean, jobject ... (jvalue fields).
bool callStatic(const JavaStaticMethod& method, const jvalue* arguments = nullptr);
// The common case of one String argument.
bool callStatic(const JavaStaticMethod& method, const std::string& argument);

} // namespace zanthorel::android
