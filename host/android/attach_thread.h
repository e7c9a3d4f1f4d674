// Attaching a native thread to the Java VM. The JDK's jni.h declares
// AttachCurrentThread(void** env, void* args), the phone toolchain's
// AttachCurrentThread(JNIEnv** env, void* args); this takes whichever the VM type has.
#pragma once

#include <jni.h>

namespace zanthorel::android {

template <class Vm, class EnvPointer>
jint attachWith(jint (Vm::*attachCurrentThread)(EnvPointer**, void*), Vm* vm, JNIEnv** env) {
    return (vm->*attachCurrentThread)(reinterpret_cast<EnvPointer**>(env), nullptr);
}

template <class Vm> jint attachCurrentThread(Vm* vm, JNIEnv** env) {
    return attachWith(&Vm::AttachCurrentThread, vm, env);
}

} // namespace zanthorel::android
