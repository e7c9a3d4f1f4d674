// Input scripts for headless runs: one event per line, "<t> <command> [args]", '#' starts a
// comment. t is simulated seconds since the start of the run.
#pragma once

#include "host/outside_limits.h"

#include <string>
#include <vector>

namespace zanthorel::host {

// Limits of what a script (and --until) may ask for: a day of simulated time, touches within a
// generous margin around the largest window. Anything beyond is a broken or hostile file.
inline constexpr double kMaxScriptSeconds = 86400;
inline constexpr double kMaxScriptCoordinate = kMaxPointCoordinate;
// A script file larger than this is refused unread.
inline constexpr long long kMaxScriptBytes = 4 << 20;

enum class ScriptCommand { Down, Move, Up, Back, Background, Foreground, Shot, Quit };

struct ScriptEvent {
    double time = 0;
    ScriptCommand command = ScriptCommand::Quit;
    float x = 0, y = 0; // window pixels, y down (down, move, up)
    int finger = 0;     // which finger, 0 to 9 (down, move, up)
    std::string name;   // screenshot name (shot)
    int line = 0;
};

struct Script {
    std::vector<ScriptEvent> events; // sorted by time, ties kept in file order
    std::vector<std::string> errors; // one message per rejected line, naming its number
};

Script parseScript(const std::string& text);

// A screenshot name must stay inside the shots folder: letters, digits, '_', '-', '.', not
// starting with '.'.
bool isSafeShotName(const std::string& name);

} // namespace zanthorel::host
