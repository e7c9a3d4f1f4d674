#include "host/web/settings_mirror.h"

#include "engine/platform/settings.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// page_storage.js: copies the writable folder into IndexedDB.
// The body is JavaScript, which clang-format would mangle.
// clang-format off
EM_JS(void, zanthorel_keep_data, (), {
    if (typeof Module.zanthorelKeepData === 'function') Module.zanthorelKeepData();
});
// clang-format on
#else
static void zanthorel_keep_data() {}
#endif

namespace zanthorel::host {

void SettingsMirror::afterFrame() {
    const unsigned writes = ze::userDefault().writeCount();
    if (writes == mirroredWrites_) return;
    mirroredWrites_ = writes;
    zanthorel_keep_data();
}

} // namespace zanthorel::host
