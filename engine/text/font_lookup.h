#pragma once
// TrueType fonts by name: "Marker Felt" and "Marker Felt.ttf" both find "Marker Felt.ttf" in the
// content dir. A font that is not there gives one log line and a font that exists.

#include <string>

struct _TTF_Font;

namespace ze {

// Font used when a name finds nothing.
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The file for a font name: in the content dir, else the fallback (logged).
std::string resolveFontPath(const std::string& fontName);

// An open font, shared by every label of the same file and size; closed at engine shutdown.
// nullptr, with a log line, when the file cannot be opened.
_TTF_Font* openFont(const std::string& path, int pointSize);

} // namespace ze
