// The settings a family expects to find again on the next visit, kept in the browser: the stored
// settings file lives in the writable folder, which the page keeps in IndexedDB (see
// page_storage.js); the game's remembered selection pages and completion counters, which the
// game itself keeps for one run only, go into the stored settings here.
#pragma once

#include <string>
#include <vector>

namespace zanthorel::host {

class KeptSettings {
public:
    // Puts the kept values back into the game, each one in its range or else its default.
    void restore();
    // After each browser frame: stores the values the frame changed, and hands a settings file
    // that changed since the last time (by this or by any other flush) to the browser's storage.
    void afterFrame();

private:
    void storeChangedValues();
    void syncChangedFile();

    std::vector<int> last_; // the values as last stored
    int framesSinceFileCheck_ = 0;
    std::string syncedText_;
};

} // namespace zanthorel::host
