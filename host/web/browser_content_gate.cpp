#include "host/web/browser_content_gate.h"

#include <emscripten.h>

namespace {

// The body is JavaScript, which clang-format would mangle.
// clang-format off
EM_JS(int, zanthorel_has_part, (const char* name), {
    return Module.zanthorelHasPart(UTF8ToString(name)) ? 1 : 0;
});
// clang-format on

// The body is JavaScript, which clang-format would mangle.
// clang-format off
EM_JS(void, zanthorel_fetch_first, (const char* name), {
    Module.zanthorelFetchFirst(UTF8ToString(name));
});
// clang-format on

} // namespace

namespace zanthorel::host {

bool BrowserContentGate::has(const std::string& part) {
    return zanthorel_has_part(part.c_str()) != 0;
}

void BrowserContentGate::fetchFirst(const std::string& part) {
    zanthorel_fetch_first(part.c_str());
}

} // namespace zanthorel::host
