// Attaching a thread compiles and hands the environment through with either declaration of
// AttachCurrentThread: the JDK's (void**) and the phone toolchain's (JNIEnv**).
#include "host/android/attach_thread.h"

#include <gtest/gtest.h>

namespace {

JNIEnv* const kEnv = reinterpret_cast<JNIEnv*>(0x1234);

struct JdkStyleVm {
    jint AttachCurrentThread(void** env, void*) {
        *env = kEnv;
        return JNI_OK;
    }
};

struct PhoneStyleVm {
    jint AttachCurrentThread(JNIEnv** env, void*) {
        *env = kEnv;
        return JNI_EDETACHED;
    }
};

TEST(AttachThread, EitherDeclarationFillsTheEnvironmentAndReturnsTheStatus) {
    JNIEnv* env = nullptr;
    JdkStyleVm jdk;
    EXPECT_EQ(zanthorel::android::attachCurrentThread(&jdk, &env), JNI_OK);
    EXPECT_EQ(env, kEnv);

    env = nullptr;
    PhoneStyleVm phone;
    EXPECT_EQ(zanthorel::android::attachCurrentThread(&phone, &env), JNI_EDETACHED);
    EXPECT_EQ(env, kEnv);
}

} // namespace
