#pragma once
// Where files are: resources in the content dir, written files in the writable dir.

#include <string>
#include <string_view>

namespace ze {

void setContentDir(const std::string& dir);
const std::string& getContentDir();
// The path of a resource: absolute names as they are, others inside the content dir.
std::string fullPathForFilename(const std::string& name);
bool fileExists(const std::string& path);
// A file named inside a resource file (a particle's picture, an atlas page), resolved beside
// `resourcePath` in the same form (a content name or an absolute path). Empty when `name` is
// absolute or climbs out of the content dir (out of the resource's own folder for a resource
// outside the content dir), so a resource file can only reach other resources.
std::string resolveBeside(const std::string& resourcePath, const std::string& name);

// How the finished file takes its name: over whatever is there, or only where nothing is.
enum class Overwrite { Yes, No };

// The one way the game writes a file. `bytes` go to a fresh temporary file created exclusively
// in the destination folder (a link planted there is never followed), which is synced and then
// renamed to `path`: whoever reads it, even after a kill or a full disk in the middle, finds the
// old file or the new one, never a part of one, and no other file is ever written. With
// Overwrite::No an existing `path` is left alone and the write fails. False (the temporary file
// removed) when any step fails.
bool writeFileAtomically(const std::string& path, std::string_view bytes,
                         Overwrite overwrite = Overwrite::Yes);

// Created when set. Ends with '/'; empty until set, and then nothing is written.
void setWritableDir(const std::string& dir);
const std::string& writablePath();

} // namespace ze
