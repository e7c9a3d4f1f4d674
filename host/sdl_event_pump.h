// Hands the SDL events that are waiting to the run: lifecycle events pause, resume or end the
// session, everything else (touches, keys, resizes) goes to the engine's input.
#pragma once

#include <functional>

union SDL_Event;

namespace zanthorel::host {

class GameSession;

// `hostFirst`, when given, sees each event first and keeps it from the run by returning true.
void pumpSdlEvents(GameSession& session, const std::function<bool(const SDL_Event&)>& hostFirst = {});

} // namespace zanthorel::host
