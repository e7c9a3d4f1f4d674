#include "host/web/browser_bridge.h"

#include "engine/platform/log.h"
#include "engine/platform/time_of_day.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Offers the bytes to the user as a file download: a Blob behind a temporary link.
// The body is JavaScript, which clang-format would mangle.
// clang-format off
EM_JS(void, zanthorel_download_png, (const unsigned char* bytes, int size, const char* name), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: 'image/png' });
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
});
// clang-format on
#endif

namespace zanthorel::host {

std::string downloadName(long long secondsSinceEpoch) {
    const auto seconds = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    return std::string("zanthorel-") + stamp + ".png";
}

void BrowserBridge::showFullScreenAd() {
    ze::log("Full-screen ad: none in the browser");
}

void BrowserBridge::openShareSheet(const std::string& imagePath) {
    std::ifstream in(imagePath, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        ze::log("Share: no picture at %s", imagePath.c_str());
        return;
    }
    const std::string name = downloadName(static_cast<long long>(ze::timeOfDay().seconds));
#ifdef __EMSCRIPTEN__
    zanthorel_download_png(bytes.data(), static_cast<int>(bytes.size()), name.c_str());
#endif
    ze::log("Share: picture offered as download %s", name.c_str());
}

// The game has logged the press already; a page has no activity to leave.
void BrowserBridge::mainActivityBackKey() {}

} // namespace zanthorel::host
