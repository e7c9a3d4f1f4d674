// Hands the SDL events that are waiting to the run: lifecycle events pause, resume or end the
// session, everything else (touches, keys, resizes) goes to the engine's input.
#pragma once

namespace zanthorel::host {

class GameSession;

void pumpSdlEvents(GameSession& session);

} // namespace zanthorel::host
