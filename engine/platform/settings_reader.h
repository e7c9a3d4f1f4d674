#pragma once
// Reads the text of the stored-settings file. The file is a JSON object of a few keys, so
// nesting deeper than kMaxSettingsDepth is refused before parsing: a deeply nested file would
// otherwise be kept and rewritten on every flush, and a very deep one overflows the stack.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace ze {

inline constexpr int kMaxSettingsDepth = 16;

// The object, or nullopt with the reason in `error`.
std::optional<nlohmann::json> readSettingsText(std::string_view text, std::string& error);

} // namespace ze
