/*
 * Checks how the pictures folder is chosen. The first test hands the text of a user-dirs file and
 * a home folder straight to the parser. The second points HOME at a throwaway folder and adds one
 * source at a time, so each expectation shows the new source overriding the earlier ones.
 * Environment variables are shared by the whole process, so changes to them go through a scope
 * guard that puts the old values back.
 */
#include "host/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zanthorel::host;

namespace {

// The file as desktops write it: comments, other folders, $HOME-relative or absolute values.
TEST(PicturesDir, TheUserDirsFileNamesTheFolder) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // An empty expected string means that the text names no usable folder. A trailing slash is
    // dropped, and "$HOME/" alone counts as none.
    const Case cases[] = {
        {"a German desktop",
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/kim/Bilder"},
        {"an absolute folder", "XDG_PICTURES_DIR=\"/srv/photos/kim\"\n", "/srv/photos/kim"},
        {"spaces, an escaped quote", "  XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"/\"",
         "/home/kim/My \"Pics\""},
        {"the last entry wins", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n",
         "/home/kim/B"},
        {"commented out", "#XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", ""},
        {"switched off (the home folder)", "XDG_PICTURES_DIR=\"$HOME/\"\n", ""},
        {"no quotes", "XDG_PICTURES_DIR=$HOME/Bilder\n", ""},
        {"an empty file", "", ""},
        {"only other folders", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picturesDirFromUserDirs(c.text, "/home/kim"), c.expected) << c.name;
}

// Guards on the same variable may nest: destruction in reverse order brings back each outer value
// in turn.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied before the change, because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals used here
    // do.
    const char* name_;
    // Empty when the variable was not set, which is different from set to "".
    std::optional<std::string> old_;
};

// The environment's folder first, then the desktop's file, else ~/Pictures.
TEST(PicturesDir, EnvironmentThenUserDirsFileThenPictures) {
    const fs::path home = fs::temp_directory_path() / ("zanthorel_paths_" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / ".config");
    ScopedEnvironment homeVariable("HOME", home.string());
    ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    {
        ScopedEnvironment pictures("XDG_PICTURES_DIR", std::nullopt);
        EXPECT_EQ(picturesDir(), (home / "Pictures").string());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next lookup.
        std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
        EXPECT_EQ(picturesDir(), (home / "Bilder").string());
        fs::create_directories(home / "elsewhere");
        std::ofstream(home / "elsewhere" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
        ScopedEnvironment moved("XDG_CONFIG_HOME", (home / "elsewhere").string());
        EXPECT_EQ(picturesDir(), (home / "Fotos").string());
    }
    // The user-dirs file in .config still names Bilder, so this result shows that the variable
    // wins over it.
    ScopedEnvironment pictures("XDG_PICTURES_DIR", "/tmp/given");
    EXPECT_EQ(picturesDir(), "/tmp/given");
    fs::remove_all(home);
}

} // namespace
