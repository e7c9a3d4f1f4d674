// Where the host finds the game's resources and keeps its writable files.
#pragma once

#include <string>

namespace zanthorel::host {

// ../share/zanthorel next to the executable when it exists (an installed game), else the build's
// generated content folder when it exists, else "content" next to the executable.
std::string defaultContentDir();

// $XDG_DATA_HOME/zanthorel, else ~/.local/share/zanthorel.
std::string defaultDataDir();

// $XDG_PICTURES_DIR, else ~/Pictures.
std::string picturesDir();

} // namespace zanthorel::host
