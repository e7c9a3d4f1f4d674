/*
 * Decides whether missing OpenGL fails a test: only the exact value "1" does.
 */
#include "gl_required.h"

#include <cstdlib>
#include <cstring>

namespace test_support {

bool openGlRequired() {
    const char* value = std::getenv("ZANTHOREL_REQUIRE_GL");
    return value && std::strcmp(value, "1") == 0;
}

} // namespace test_support
