#include "host/kept_state.h"

#include "catalogue/level_buttons.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/core/game_state.h"
#include "game/core/sound_switch.h"

namespace zanthorel::host {
namespace {

// One kept value: an int of the game's state, its stored key and range, and what puts a restored
// value into effect after the launch (nothing, for a value the screens read when they open).
struct KeptValue {
    const char* key;
    int* value;
    int defaultValue;
    int (*highest)(); // the lowest is 0
    void (*apply)();
    bool progress; // kept only with KeptState::SoundSwitchAndProgress
};

// A completion counter reaches 3 and starts again at 0 at the next level selection.
constexpr int kLargestCount = 3;

const KeptValue kKeptValues[] = {
    {"sound", &music, 1, [] { return 1; }, applySoundVolumes, false},
    {"Fruits_Which_Page", &Fruits_Which_Page, 0, [] { return levelButtonPages(Category::Fruit); }, nullptr,
     true},
    {"Vegetable_Which_Page", &Vegetable_Which_Page, 0, [] { return levelButtonPages(Category::Vegetable); },
     nullptr, true},
    {"level_count", &level_count, 0, [] { return kLargestCount; }, nullptr, true},
    {"level_count_veggie", &level_count_veggie, 0, [] { return kLargestCount; }, nullptr, true},
};

bool isKept(const KeptValue& value, KeptState kept) {
    return !value.progress || kept == KeptState::SoundSwitchAndProgress;
}

} // namespace

void restoreKeptState(KeptState kept) {
    for (const KeptValue& value : kKeptValues) {
        if (!isKept(value, kept)) continue;
        const int stored = ze::userDefault().getIntegerForKey(value.key, value.defaultValue);
        if (stored < 0 || stored > value.highest()) {
            ze::log("Kept state: stored %s %d is out of range, using %d", value.key, stored,
                    value.defaultValue);
            continue;
        }
        *value.value = stored;
    }
}

void applyKeptState(KeptState kept) {
    for (const KeptValue& value : kKeptValues)
        if (isKept(value, kept) && value.apply && *value.value != value.defaultValue) value.apply();
}

void storeKeptState(KeptState kept) {
    bool changed = false;
    for (const KeptValue& value : kKeptValues) {
        if (!isKept(value, kept)) continue;
        if (ze::userDefault().getIntegerForKey(value.key, value.defaultValue) == *value.value) continue;
        ze::userDefault().setIntegerForKey(value.key, *value.value);
        changed = true;
    }
    if (changed) ze::userDefault().flush();
}

} // namespace zanthorel::host
