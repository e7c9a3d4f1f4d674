// The Java virtual machine the library lives in: recorded when the library is loaded, and the
// one way native code reaches Java classes.
#pragma once

#include <jni.h>

#include <string>

namespace zanthorel::android {

// The calling thread's JNI environment, from the VM that JNI_OnLoad recorded. A thread that
// native code started is attached on its first call and detached when it ends. nullptr (with a
// log line) without a VM.
JNIEnv* currentEnv();

// A local reference to the class named with slashes ("org/zanthorel/game/AndroidJNI"), loaded
// through the class loader of the library's own classes, so it works on any thread (FindClass on
// a thread that native code attached sees only the system class loader). nullptr when the class
// cannot be loaded; the exception is cleared.
jclass loadClass(JNIEnv* env, const char* slashedName);

// Clears the pending exception, if any, and describes it ("java.lang.Exception: message");
// "" when none was pending.
std::string takePendingException(JNIEnv* env);

} // namespace zanthorel::android
