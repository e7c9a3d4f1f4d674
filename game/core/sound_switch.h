// The sound switch (`music`, game/core/game_state.h) at work. It works through the volumes only:
// the music track never stops, and nothing is stored.
#pragma once

namespace zanthorel {

// Sets the sound-effect and background-music volumes, in that order, to what the switch says:
// 1.0 with sound on, 0.0 with it off. The home screen, the play screen's panel and the state
// kept between runs all switch the sound through this one function.
void applySoundVolumes();

} // namespace zanthorel
