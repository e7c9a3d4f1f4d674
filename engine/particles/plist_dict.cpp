/*
 * Turns the key and value pairs of a plist's root dictionary into a map of variants, then answers
 * typed lookups from that map. Parsing pairs each <key> with the element after it and gives up at
 * the first missing value or bad number, so the caller gets a complete result or an error, not a
 * partial dictionary. Lookups do no text conversion: the type was settled by the element's tag.
 */
#include "engine/particles/plist_dict.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

namespace ze {
namespace {

// Text of nothing but whitespace gives an empty view. The result points into the caller's
// characters and must not outlive them.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The `end` test rejects trailing characters, as in "12px". from_chars also reads "inf" and
    // "nan", which the finite test turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The value element that follows a <key>; null when the key is the last element.
pugi::xml_node valueAfter(pugi::xml_node key) {
    // Siblings that are not elements, such as stray text between the tags, are passed over.
    pugi::xml_node value = key.next_sibling();
    while (value && value.type() != pugi::node_element)
        value = value.next_sibling();
    return value;
}

} // namespace

std::optional<PlistDict> PlistDict::parse(std::string_view xml, std::string& error) {
    pugi::xml_document doc;
    // No DOCTYPE processing: the plist DTD reference is never fetched or expanded.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default);
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node plist = doc.child("plist");
    // A missing <plist> and a missing <dict> both end as a null node, so one test covers them.
    const pugi::xml_node root = plist ? plist.child("dict") : pugi::xml_node();
    if (!root) {
        error = "no <plist><dict> at the root";
        return std::nullopt;
    }

    PlistDict dict;
    // Stepping by name jumps over the value elements. When a key occurs twice, the later value
    // replaces the earlier one.
    for (pugi::xml_node key = root.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = valueAfter(key);
        if (!value) {
            error = std::string("key \"") + key.text().get() + "\" has no value";
            return std::nullopt;
        }
        const char* kind = value.name();
        const std::string name = key.text().get();
        // A kind that matches no branch leaves no entry, so contains() is false for its key.
        if (std::strcmp(kind, "true") == 0 || std::strcmp(kind, "false") == 0) {
            dict.values_[name] = kind[0] == 't';
        } else if (std::strcmp(kind, "integer") == 0 || std::strcmp(kind, "real") == 0) {
            const std::optional<double> number = parseNumber(value.text().get());
            if (!number) {
                error = "key \"" + name + "\" has no valid number";
                return std::nullopt;
            }
            dict.values_[name] = *number;
        } else if (std::strcmp(kind, "string") == 0 || std::strcmp(kind, "data") == 0 ||
                   std::strcmp(kind, "date") == 0) {
            dict.values_[name] = std::string(value.text().get());
        }
    }
    return dict;
}

// Only the stored type counts: <string>5</string> gives no number here.
std::optional<double> PlistDict::number(std::string_view key) const {
    const auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    if (const double* d = std::get_if<double>(&it->second)) return *d;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? 1.0 : 0.0;
    return std::nullopt;
}

// The fallback serves a missing key and a text value alike. A stored 1e300 comes back as FLT_MAX.
float PlistDict::number(std::string_view key, float fallback) const {
    // Clamped first: converting an out-of-range double to float is undefined.
    const double value = number(key).value_or(fallback);
    return static_cast<float>(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
}

// Null for a missing key and for a boolean or number. The pointer refers into the map, so it is
// good only while the dictionary lives and the entry stays.
const std::string* PlistDict::text(std::string_view key) const {
    const auto it = values_.find(std::string(key));
    return it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
}

bool PlistDict::contains(std::string_view key) const {
    return values_.count(std::string(key)) != 0;
}

} // namespace ze
