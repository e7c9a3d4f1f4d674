// The page's query arguments, turned into the game's command line. Each argument the page passes
// is checked on its own by the command-line parser: one with a bad value (?level=0, seed=abc,
// until=nan) is left out with a warning, so a mistyped link still opens the game as it would
// without that argument.
#pragma once

#include <string>
#include <vector>

namespace zanthorel::host {

struct PageArguments {
    std::vector<std::string> kept;     // what the game's command line gets
    std::vector<std::string> warnings; // one line per argument left out
};

// `given` holds one "--name=value" or "--flag" token per page argument.
PageArguments checkPageArguments(const std::vector<std::string>& given);

} // namespace zanthorel::host
