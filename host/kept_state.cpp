#include "host/kept_state.h"

#include "engine/audio/audio_engine.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/core/game_state.h"

namespace zanthorel::host {
namespace {

// One kept value: an int of the game's state, its stored key and range, and what puts a restored
// value into effect after the launch.
struct KeptValue {
    const char* key;
    int* value;
    int defaultValue;
    int lowest;
    int highest;
    void (*apply)(int value);
};

// The sound switch works through the volumes, as the screens' own switches do.
void applySoundSwitch(int on) {
    const float volume = on == 1 ? 1.0f : 0.0f;
    ze::audio().setBackgroundMusicVolume(volume);
    ze::audio().setEffectsVolume(volume);
}

const KeptValue kKeptValues[] = {
    {"sound", &music, 1, 0, 1, applySoundSwitch},
};

} // namespace

void restoreKeptState() {
    for (const KeptValue& kept : kKeptValues) {
        const int stored = ze::userDefault().getIntegerForKey(kept.key, kept.defaultValue);
        if (stored < kept.lowest || stored > kept.highest) {
            ze::log("Kept state: stored %s %d is out of range, using %d", kept.key, stored, kept.defaultValue);
            continue;
        }
        *kept.value = stored;
    }
}

void applyKeptState() {
    for (const KeptValue& kept : kKeptValues)
        if (*kept.value != kept.defaultValue) kept.apply(*kept.value);
}

void storeKeptState() {
    bool changed = false;
    for (const KeptValue& kept : kKeptValues) {
        if (ze::userDefault().getIntegerForKey(kept.key, kept.defaultValue) == *kept.value) continue;
        ze::userDefault().setIntegerForKey(kept.key, *kept.value);
        changed = true;
    }
    if (changed) ze::userDefault().flush();
}

} // namespace zanthorel::host
