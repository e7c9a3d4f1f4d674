// Feeds arbitrary bytes to the stored-settings reader and, for what it accepts, does what a flush
// does: writes the object back out as text and reads that again.
#include "engine/platform/settings_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string error;
    const auto settings =
        ze::readSettingsText(std::string_view(reinterpret_cast<const char*>(bytes), size), error);
    if (!settings) return 0;
    // As the flush writes it.
    const std::string text = settings->dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!ze::readSettingsText(text, error)) std::abort(); // what we write, we read back
    return 0;
}
