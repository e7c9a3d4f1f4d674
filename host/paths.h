// Where the host finds the game's resources and keeps its writable files.
#pragma once

#include "host/cli_options.h"

#include <string>

namespace zanthorel::host {

// ../share/zanthorel next to the executable when it exists (an installed game), else the build's
// generated content folder when it exists, else "content" next to the executable.
std::string defaultContentDir();

// $XDG_DATA_HOME/zanthorel, else ~/.local/share/zanthorel.
std::string defaultDataDir();

// The command line's content and data folders, with the two defaults above for any it leaves
// out: the folders of a run on the desktop.
CliOptions withDesktopFolders(CliOptions options);

// The user's pictures folder as the desktop names it: $XDG_PICTURES_DIR, else its entry in
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs; what `xdg-user-dir PICTURES`
// reads), else ~/Pictures. Only the choice: the folder may not exist yet.
std::string picturesDir();

// The XDG_PICTURES_DIR entry of a user-dirs.dirs text (lines such as
// XDG_PICTURES_DIR="$HOME/Bilder"), with $HOME replaced by `home`; empty when there is none, or
// when it names the home folder itself (the desktop's way to switch the folder off).
std::string picturesDirFromUserDirs(const std::string& userDirs, const std::string& home);

} // namespace zanthorel::host
