#include "host/desktop_bridge.h"

#include "engine/platform/file_reader.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/time_of_day.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

namespace zanthorel::host {
namespace fs = std::filesystem;

namespace {

// "zanthorel-2025-06-01-142501.png", or with "-2", "-3" ... when that name is taken, so an
// earlier shared picture is never overwritten.
fs::path sharedPictureName(const fs::path& folder) {
    std::time_t now = static_cast<std::time_t>(ze::timeOfDay().seconds);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 17 characters and a terminator with a four-digit year.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    const std::string base = std::string("zanthorel-") + stamp;
    fs::path candidate = folder / (base + ".png");
    for (int n = 2; fs::exists(candidate); ++n)
        candidate = folder / (base + "-" + std::to_string(n) + ".png");
    return candidate;
}

// Copies the picture at `source` to `target` whole or not at all, never over an existing file:
// on a full disk or a kill no truncated picture is left in the pictures folder. False, with the
// reason in `error`, when it cannot.
bool copySharedPicture(const std::string& source, const fs::path& target, std::string& error) {
    ze::FileError readError;
    const std::optional<std::string> bytes = ze::readRegularFile(source, ze::FileKind::Picture, readError);
    if (!bytes) {
        error = readError.text;
        return false;
    }
    if (ze::writeFileAtomically(target.string(), *bytes, ze::Overwrite::No)) return true;
    error = std::strerror(errno);
    return false;
}

} // namespace

void DesktopBridge::showFullScreenAd() {
    ze::log("Full-screen ad: none on the desktop");
}

void DesktopBridge::openShareSheet(const std::string& imagePath) {
    if (!ze::fileExists(imagePath)) {
        ze::log("Share: no picture at %s", imagePath.c_str());
        return;
    }
    std::error_code ignored; // a folder that cannot be made shows up as a copy that fails
    fs::create_directories(picturesDir_, ignored);
    const fs::path target = sharedPictureName(picturesDir_);
    std::string error;
    if (!copySharedPicture(imagePath, target, error)) {
        ze::log("Share: cannot copy %s to %s: %s", imagePath.c_str(), target.c_str(), error.c_str());
        return;
    }
    ze::log("Share: picture saved as %s", target.c_str());
}

// The desktop has no main activity to hand the back key to: the window leaves the game, as a
// phone leaves an app from its first screen. The game logs the key itself.
void DesktopBridge::mainActivityBackKey() {
    if (leaveGame_) leaveGame_();
}

} // namespace zanthorel::host
