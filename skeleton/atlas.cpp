/*
 * Parses a text atlas into pages and the regions packed on them. The parser goes line by line: a
 * blank line ends a page, a line without a colon names a page or a region, and a line with one is
 * a field of the open region, or else of the latest page. A region is checked once the next name,
 * a blank line or the end of the text closes it. Format errors are thrown inside the parser and
 * leave parseAtlas as a message.
 */
#include "skeleton/atlas.h"

#include <charconv>
#include <stdexcept>

namespace skel {

namespace {

// A type of its own, so that parseAtlas turns only format errors into messages and lets other
// exceptions through.
struct AtlasError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Dropping '\r' lets files with Windows line ends parse the same. The result is a view into the
// caller's text.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Comma-separated values of a "key: v1, v2" line.
std::vector<std::string_view> splitValues(std::string_view text) {
    std::vector<std::string_view> values;
    size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // At the last value comma is npos, and substr cuts the oversized count to the rest of the
        // text. Empty values are kept: "1,,2" gives three.
        values.push_back(trim(text.substr(start, comma - start)));
        if (comma == std::string_view::npos) return values;
        start = comma + 1;
    }
}

// Key and values are views into the atlas text, which must outlive the field.
struct Field {
    int line;
    std::string_view key;
    std::vector<std::string_view> values;

    [[noreturn]] void fail(const std::string& what) const {
        throw AtlasError("atlas line " + std::to_string(line) + ": " + what);
    }

    std::string_view text(size_t i) const {
        if (i >= values.size()) fail("'" + std::string(key) + "' needs more values");
        return values[i];
    }

    int integer(size_t i) const {
        const auto value = text(i);
        int result = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
        // The number must fill the whole value: "12px" stops early and fails, as do an empty value
        // and one too large for int.
        if (ec != std::errc() || end != value.data() + value.size())
            fail("'" + std::string(value) + "' is not a whole number");
        return result;
    }
};

void readPageField(const Field& field, AtlasPage& page) {
    if (field.key == "size") {
        page.width = field.integer(0);
        page.height = field.integer(1);
        if (page.width <= 0 || page.height <= 0) field.fail("page size must be positive");
    } else if (field.key == "filter") {
        // Only the first value counts, so "Nearest, Linear" is not smooth.
        page.smooth = field.text(0) != "Nearest";
    }
}

// Unknown keys are ignored, and a later field overwrites an earlier one. sized records that a size
// was given at all, which finishRegion demands.
void readRegionField(const Field& field, AtlasRegion& region, bool& sized) {
    const auto& key = field.key;
    if (key == "bounds") {
        region.x = field.integer(0);
        region.y = field.integer(1);
        region.width = field.integer(2);
        region.height = field.integer(3);
        sized = true;
    } else if (key == "xy") {
        region.x = field.integer(0);
        region.y = field.integer(1);
    } else if (key == "size") {
        region.width = field.integer(0);
        region.height = field.integer(1);
        sized = true;
    } else if (key == "offsets") {
        region.offsetX = field.integer(0);
        region.offsetY = field.integer(1);
        region.originalWidth = field.integer(2);
        region.originalHeight = field.integer(3);
    } else if (key == "offset") {
        region.offsetX = field.integer(0);
        region.offsetY = field.integer(1);
    } else if (key == "orig") {
        region.originalWidth = field.integer(0);
        region.originalHeight = field.integer(1);
    } else if (key == "rotate") {
        const auto value = field.text(0);
        region.degrees = value == "true" ? 90 : value == "false" ? 0 : field.integer(0);
        if (region.degrees % 90 != 0 || region.degrees < 0 || region.degrees > 270)
            field.fail("rotate must be 0, 90, 180 or 270");
    }
}

// Fills in what the region's fields left open and rejects what cannot be drawn.
void finishRegion(AtlasRegion& region, bool sized, int line) {
    const auto fail = [&](const std::string& what) {
        throw AtlasError("atlas line " + std::to_string(line) + ": region '" + region.name + "' " + what);
    };
    if (!sized) fail("has no size");
    if (region.width <= 0 || region.height <= 0) fail("size must be positive");
    // Only the left and top edges are tested here; liesWithinPage compares the far edges with the
    // page.
    if (region.x < 0 || region.y < 0) fail("lies outside its page");
    // Both zero counts as not given, so the packed size stands in; a single zero is rejected
    // below.
    if (region.originalWidth == 0 && region.originalHeight == 0) {
        region.originalWidth = region.width;
        region.originalHeight = region.height;
    }
    if (region.originalWidth <= 0 || region.originalHeight <= 0) fail("original size must be positive");
}

Atlas parse(std::string_view text) {
    Atlas atlas;
    // Points into atlas.regions; closeRegion clears it before each addRegion, whose growth could
    // move the regions.
    AtlasRegion* region = nullptr; // the region whose fields follow, if any
    bool regionSized = false;
    int regionLine = 0;
    bool expectPage = true;
    const auto closeRegion = [&] {
        if (region) finishRegion(*region, regionSized, regionLine);
        region = nullptr;
    };

    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a final newline find gives npos; the minimum makes the last line end with the
        // text.
        const auto end = std::min(text.find('\n', start), text.size());
        const auto line = trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;

        if (line.empty()) {
            closeRegion();
            expectPage = true;
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            closeRegion();
            if (expectPage) {
                atlas.pages.push_back({std::string(line)});
                expectPage = false;
            } else {
                // The first name after a blank line was taken as a page, so at least one page
                // exists here and the index is not negative.
                region = &atlas.addRegion({std::string(line), static_cast<int>(atlas.pages.size()) - 1});
                regionSized = false;
                regionLine = lineNumber;
            }
            continue;
        }
        const Field field{lineNumber, trim(line.substr(0, colon)), splitValues(line.substr(colon + 1))};
        if (atlas.pages.empty()) field.fail("field before any page name");
        if (region)
            readRegionField(field, *region, regionSized);
        else
            readPageField(field, atlas.pages.back());
    }
    // The last region may have no blank line after it to close it.
    closeRegion();
    if (atlas.pages.empty()) throw AtlasError("atlas has no page");
    return atlas;
}

} // namespace

AtlasRegion& Atlas::addRegion(AtlasRegion region) {
    // Runs before the push, while size() is still the new region's index and its name has not been
    // moved away.
    regionIndex_.emplace(region.name, regions.size());
    regions.push_back(std::move(region));
    return regions.back();
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    const auto it = regionIndex_.find(name);
    return it == regionIndex_.end() ? nullptr : &regions[it->second];
}

bool liesWithinPage(const AtlasRegion& region, const AtlasPage& page) {
    // A quarter turn swaps the sides: a 10 x 20 region at x 5 with 90 degrees reaches to 25, not
    // 15.
    const bool sideways = region.degrees == 90 || region.degrees == 270;
    // 64-bit sums: a position and a size near INT_MAX do not wrap round.
    const long long right = static_cast<long long>(region.x) + (sideways ? region.height : region.width);
    const long long bottom = static_cast<long long>(region.y) + (sideways ? region.width : region.height);
    return region.x >= 0 && region.y >= 0 && right <= page.width && bottom <= page.height;
}

Loaded<Atlas> parseAtlas(std::string_view text) {
    try {
        return {parse(text), {}};
    } catch (const AtlasError& error) {
        // Whatever was parsed before the error is dropped.
        return {{}, error.what()};
    }
}

} // namespace skel
