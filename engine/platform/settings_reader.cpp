/*
 * Checks the nesting of the settings text with a plain scan, then parses it and accepts only an
 * object at the top. Failures come back as a reason in `error`, not as exceptions.
 */
#include "engine/platform/settings_reader.h"

namespace ze {
namespace {

// The deepest nesting of arrays and objects in JSON text, brackets inside strings not counted.
// Stops counting once past `limit`.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote doesn't end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // {"a":[1]} reaches depth 2. With a limit of 16, the seventeenth open bracket returns
            // 17 at once.
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

std::optional<nlohmann::json> readSettingsText(std::string_view text, std::string& error) {
    if (nestingDepth(text, kMaxSettingsDepth) > kMaxSettingsDepth) {
        error = "nested deeper than " + std::to_string(kMaxSettingsDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions off, invalid text yields a discarded value, which is not an object and so
    // fails the next check.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        error = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

} // namespace ze
