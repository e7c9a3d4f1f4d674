// Holds every #include of the layered folders against the table of allowed
// folder dependencies in docs/architecture.md.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders whose files are checked; an include naming one of them is a dependency.
const std::vector<std::string> kLayeredRoots = {"catalogue/", "engine/", "skeleton/",
                                                "game/",      "host/",   "content/"};

// Folder -> the folders it may include, from the "Allowed includes" table.
using LayerTable = std::map<std::string, std::vector<std::string>>;

// Collects the rows between the heading and the next "## " heading. The heading must be present:
// without it find gives npos and substr throws std::out_of_range.
LayerTable readTable(const std::string& markdown) {
    LayerTable table;
    std::istringstream in(markdown.substr(markdown.find("## Allowed includes")));
    // The first cell must be a single backticked folder, so the title row and the dashed separator
    // do not match and are skipped.
    const std::regex row(R"(^\| `([^`]+)` \|(.*)\|\s*$)");
    const std::regex folder("`([^`]+)`");
    std::string line;
    std::getline(in, line); // the heading
    while (std::getline(in, line) && line.rfind("## ", 0) != 0) {
        std::smatch match;
        if (!std::regex_match(line, match, row)) continue;
        // Indexing creates the entry before the second cell is read, so a row with an empty cell
        // is kept with an empty list: its files may include no other layered folder.
        std::vector<std::string>& allowed = table[match[1]];
        // The iterators point into this string, so it needs a name that outlives the loop; a
        // temporary would leave them dangling.
        const std::string cells = match[2];
        for (std::sregex_iterator it(cells.begin(), cells.end(), folder), end; it != end; ++it)
            allowed.push_back((*it)[1]);
    }
    return table;
}

// Searching back from position 0 can match just at the start. The folders' trailing slash matters:
// "game/core/" does not match "game/corelib/x.h".
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Every include of the sources under `root` that the table does not allow, and every source
// file no row of the table holds, one line each.
std::vector<std::string> violations(const fs::path& root, const LayerTable& table) {
    std::vector<std::string> found;
    // Matches quoted includes alone, so those in angle brackets are never checked.
    const std::regex include(R"(^\s*#\s*include\s+\"([^\"]+)\")");
    for (const std::string& top : kLayeredRoots) {
        // The directory iterator throws on a missing folder, and the small tree of the second test
        // has just game/.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".c")) continue;
            // The generic form uses forward slashes on every platform, as the table's folders do.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            // The row of the longest folder that holds this file.
            const std::string* rowFolder = nullptr;
            // With rows for `game/` and `game/core/`, game/core/state.h takes the second, whatever
            // order they are visited in. The pointer refers to a key of the map itself, so it
            // stays valid after the loop.
            for (const auto& [folder, allowed] : table)
                if (startsWith(file, folder) && (!rowFolder || folder.size() > rowFolder->size()))
                    rowFolder = &folder;
            // Such a file is reported once and its includes are not examined, as there is no list
            // to hold them against.
            if (!rowFolder) {
                found.push_back(file + ": no row of the table holds it");
                continue;
            }
            const std::vector<std::string>& allowed = table.at(*rowFolder);
            std::ifstream in(entry.path());
            std::string line;
            // Counting sits in the loop header, so lines skipped by continue still count and
            // reports carry the file's real line numbers, from 1.
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, include)) continue;
                const std::string target = match[1];
                const bool layered =
                    std::any_of(kLayeredRoots.begin(), kLayeredRoots.end(),
                                [&](const std::string& top) { return startsWith(target, top); });
                // A folder may include itself and its subfolders without its row saying so:
                // game/play/area.cpp may include game/play/area.h.
                if (!layered || startsWith(target, *rowFolder)) continue;
                // Allowed entries are prefixes too, so `game/` covers game/play/area.h and the
                // other folders under it.
                const bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const std::string& folder) {
                    return startsWith(target, folder);
                });
                if (!ok) found.push_back(file + ":" + std::to_string(number) + ": includes " + target);
            }
        }
    }
    return found;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(IncludeLayers, TheTreeKeepsToTheTable) {
    const fs::path root = ZANTHOREL_SOURCE_DIR;
    const LayerTable table = readTable(readFile(root / "docs/architecture.md"));
    // Stops the test if the row is missing, before the at() call on the same key could throw.
    ASSERT_TRUE(table.count("game/core/")) << "the table of allowed includes was not found";
    ASSERT_TRUE(table.count("host/"));
    // Pins these rows, order included, so that loosening them in the document fails here even when
    // the sources obey the changed table.
    EXPECT_EQ(table.at("game/core/"), (std::vector<std::string>{"catalogue/", "engine/", "skeleton/"}));
    EXPECT_TRUE(table.at("engine/").empty());
    const std::vector<std::string> found = violations(root, table);
    EXPECT_TRUE(found.empty()) << joined(found);
}

// A small tree with one include running back up, one sideways between screen folders, one
// allowed and one file outside every row: the first, second and fourth are reported.
TEST(IncludeLayers, ReportsIncludesTheTableForbidsAndFilesWithoutARow) {
    const fs::path root = fs::path(::testing::TempDir()) / "zanthorel_include_layers";
    // Files left by an interrupted run would be walked as well and add reports.
    fs::remove_all(root);
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // violations reads it.
        std::ofstream(root / file) << text;
    };
    write("game/core/state.h", "#pragma once\n#include \"game/flow/launch.h\"\n#include <vector>\n");
    write("game/play/area.cpp", "#include \"game/play/area.h\"\n#include \"game/selection/pager.h\"\n");
    write("game/flow/launch.cpp", "#include \"game/play/area.h\"\n#include \"engine/core/node.h\"\n");
    write("game/extra/stray.cpp", "#include \"engine/core/node.h\"\n");
    const LayerTable table = readTable("## Allowed includes\n\n| Folder | May include |\n|---|---|\n"
                                       "| `engine/` | |\n"
                                       "| `game/core/` | `engine/` |\n"
                                       "| `game/play/` | `game/core/`, `engine/` |\n"
                                       "| `game/selection/` | `game/core/`, `engine/` |\n"
                                       "| `game/flow/` | `game/`, `engine/` |\n\n## Next\n| `host/` | |\n");
    EXPECT_FALSE(table.count("host/")) << "a row after the table's section was read";
    std::vector<std::string> found = violations(root, table);
    // Directory iteration has no specified order, so the reports are sorted before the comparison.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"game/core/state.h:2: includes game/flow/launch.h",
                                               "game/extra/stray.cpp: no row of the table holds it",
                                               "game/play/area.cpp:2: includes game/selection/pager.h"}));
    fs::remove_all(root);
}

} // namespace
