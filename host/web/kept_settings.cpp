#include "host/web/kept_settings.h"

#include "catalogue/level_buttons.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings.h"
#include "game/app/game_state.h"

#include <fstream>
#include <iterator>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// page_storage.js: copies the writable folder into IndexedDB.
EM_JS(void, zanthorel_keep_data, (), {
    if (typeof Module.zanthorelKeepData === 'function') Module.zanthorelKeepData();
});
#else
static void zanthorel_keep_data() {}
#endif

namespace zanthorel::host {
namespace {

struct KeptValue {
    const char* key;
    int* value;
    int (*largest)(); // 0 is every value's default
};

// A completion counter reaches 3 and starts again at 0 at the next level selection.
constexpr int kLargestCount = 3;

const KeptValue kKept[] = {
    {"Fruits_Which_Page", &Fruits_Which_Page, [] { return levelButtonPages(Category::Fruit); }},
    {"Vegetable_Which_Page", &Vegetable_Which_Page, [] { return levelButtonPages(Category::Vegetable); }},
    {"level_count", &level_count, [] { return kLargestCount; }},
    {"level_count_veggie", &level_count_veggie, [] { return kLargestCount; }},
};

// The settings file as it is now; empty when there is none.
std::string settingsText() {
    std::ifstream in(ze::writablePath() + ze::UserDefault::fileName(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Other flushes (the sound switch's, say) are caught at this interval: about a second.
constexpr int kFramesBetweenFileChecks = 60;

} // namespace

void KeptSettings::restore() {
    last_.assign(std::size(kKept), 0);
    for (std::size_t i = 0; i < std::size(kKept); ++i) {
        const KeptValue& kept = kKept[i];
        const int stored = ze::userDefault().getIntegerForKey(kept.key, 0);
        *kept.value = stored >= 0 && stored <= kept.largest() ? stored : 0;
        last_[i] = *kept.value;
    }
    syncedText_ = settingsText();
}

void KeptSettings::afterFrame() {
    storeChangedValues();
    if (++framesSinceFileCheck_ >= kFramesBetweenFileChecks) syncChangedFile();
}

void KeptSettings::storeChangedValues() {
    bool changed = false;
    for (std::size_t i = 0; i < std::size(kKept); ++i) {
        if (*kKept[i].value == last_[i]) continue;
        last_[i] = *kKept[i].value;
        ze::userDefault().setIntegerForKey(kKept[i].key, last_[i]);
        changed = true;
    }
    if (!changed) return;
    ze::userDefault().flush();
    syncChangedFile();
}

void KeptSettings::syncChangedFile() {
    framesSinceFileCheck_ = 0;
    std::string text = settingsText();
    if (text == syncedText_) return;
    syncedText_ = std::move(text);
    zanthorel_keep_data();
}

} // namespace zanthorel::host
