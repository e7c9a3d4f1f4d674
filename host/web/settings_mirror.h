// The browser keeps the stored settings file across visits: the writable folder lives in memory
// and the page copies it into IndexedDB (page_storage.js) whenever the file has been written.
#pragma once

namespace zanthorel::host {

class SettingsMirror {
public:
    // After each browser frame: hands the writable folder to the browser's storage when the
    // settings file was written since the last time (by any flush).
    void afterFrame();

private:
    unsigned mirroredWrites_ = 0;
};

} // namespace zanthorel::host
