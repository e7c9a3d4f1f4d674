// Feeds arbitrary bytes to the atlas reader and places every region it accepts.
#include "skeleton/atlas.h"
#include "skeleton/region_attachment.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    auto loaded = skel::parseAtlas(std::string_view(reinterpret_cast<const char*>(bytes), size));
    if (!loaded.ok()) return 0;
    for (auto& page : loaded.value.pages) {
        // Pages without a size get the size of their image when it loads.
        if (page.width == 0) page.width = page.height = 64;
    }
    const skel::AttachmentPlacement placement{1, 2, 30, 1, 1, 20, 10};
    for (const auto& region : loaded.value.regions)
        skel::makeRegionAttachment(region.name, placement, {}, region,
                                   loaded.value.pages[static_cast<size_t>(region.page)]);
    return 0;
}
