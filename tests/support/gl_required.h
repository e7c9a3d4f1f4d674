#pragma once
// Tests that need OpenGL. Without it they skip, except where the test command asks for every
// test to run (ZANTHOREL_REQUIRE_GL=1, set by scripts/test): there a missing OpenGL fails.

#include <gtest/gtest.h>

namespace test_support {

bool openGlRequired();

} // namespace test_support

// In a test body (or SetUp): stops the test when `available` is false, as a skip or a failure.
#define SKIP_WITHOUT_OPENGL(available, why)                                                                  \
    do {                                                                                                     \
        if (!(available)) {                                                                                  \
            if (test_support::openGlRequired()) FAIL() << (why) << " (ZANTHOREL_REQUIRE_GL=1)";              \
            GTEST_SKIP() << (why);                                                                           \
        }                                                                                                    \
    } while (false)
