/*
 * Shows a message through SDL, or logs it when running headless or when SDL cannot show the box.
 */
#include "engine/platform/message_box.h"

#include "engine/core/engine.h"
#include "engine/platform/log.h"

#include <SDL.h>

namespace ze {

void messageBox(const char* message, const char* title) {
    if (isHeadless() || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, message, nullptr) != 0)
        log("%s: %s", title, message);
}

} // namespace ze
