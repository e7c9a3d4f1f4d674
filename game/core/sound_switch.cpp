/*
 * Turns the switch into one volume for effects and music; any value but 1 mutes both.
 */
#include "game/core/sound_switch.h"

#include "game/core/game_state.h"

#include "engine/audio/audio_engine.h"

namespace zanthorel {

void applySoundVolumes() {
    const float volume = music == 1 ? 1.0f : 0.0f;
    ze::audio().setEffectsVolume(volume);
    ze::audio().setBackgroundMusicVolume(volume);
}

} // namespace zanthorel
