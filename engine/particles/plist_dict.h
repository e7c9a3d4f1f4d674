#pragma once
// Reader for XML property lists whose root is one flat dictionary, as particle descriptions are.
//
// Keys map to booleans (<true/>, <false/>), numbers (<integer>, <real>) or text (<string>,
// <data>, <date>). Nested <dict> and <array> values are skipped: nothing here uses them.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace ze {

using PlistValue = std::variant<bool, double, std::string>;

class PlistDict {
public:
    // Null with `error` set when the text is not a plist with a dictionary at its root.
    static std::optional<PlistDict> parse(std::string_view xml, std::string& error);

    // Numbers read from <integer>, <real>, <true/> (1) and <false/> (0).
    std::optional<double> number(std::string_view key) const;
    float number(std::string_view key, float fallback) const;
    const std::string* text(std::string_view key) const;
    bool contains(std::string_view key) const;

private:
    std::unordered_map<std::string, PlistValue> values_;
};

} // namespace ze
