/*
 * Turns script text into time-ordered events, collecting an error for each bad line instead of
 * stopping at the first. parseScript cuts comments and skips blank lines, then parseEvent reads
 * the words from left to right, with the kCommands table choosing which arguments must follow the
 * command. An event is kept only when its whole line parsed, so a half-filled one never gets out.
 */
#include "host/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace zanthorel::host {
namespace {

enum class Arguments { None, Point, Name };

struct CommandSpec {
    const char* word;
    ScriptCommand command;
    Arguments arguments;
};

const CommandSpec kCommands[] = {
    {"down", ScriptCommand::Down, Arguments::Point},
    {"move", ScriptCommand::Move, Arguments::Point},
    {"up", ScriptCommand::Up, Arguments::Point},
    {"back", ScriptCommand::Back, Arguments::None},
    {"background", ScriptCommand::Background, Arguments::None},
    {"foreground", ScriptCommand::Foreground, Arguments::None},
    {"shot", ScriptCommand::Shot, Arguments::Name},
    {"quit", ScriptCommand::Quit, Arguments::None},
};

// Script text made safe to echo in a log line: every byte outside printable ASCII, and the
// backslash, written as \xNN, so no control character reaches a terminal or a log reader.
std::string printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += c;
            continue;
        }
        // Room for four characters and the closing null: a tab becomes \x09.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        out += escaped;
    }
    return out;
}

// Reads a finite number; the whole word must be the number.
bool readNumber(std::istringstream& in, double& out) {
    std::string word;
    if (!(in >> word)) return false;
    size_t used = 0;
    try {
        out = std::stod(word, &used);
    } catch (const std::exception&) {
        // Not a number, or one too large for a double, such as 1e999.
        return false;
    }
    // For "1.5s" stod stops after three of four characters, so the word is refused; "inf" and
    // "nan" are read whole but fail the finite check. A refused word may still have changed `out`.
    return used == word.size() && std::isfinite(out);
}

// Parses one line without its comment; returns an error text or "" when the event was filled.
std::string parseEvent(const std::string& code, ScriptEvent& event) {
    std::istringstream in(code);
    if (!readNumber(in, event.time) || event.time < 0) return "expected a time in seconds (>= 0)";
    if (event.time > kMaxScriptSeconds) return "time beyond " + std::to_string(int(kMaxScriptSeconds)) + " s";
    std::string word;
    if (!(in >> word)) return "expected a command after the time";
    auto spec = std::find_if(std::begin(kCommands), std::end(kCommands),
                             [&](const CommandSpec& c) { return word == c.word; });
    if (spec == std::end(kCommands)) return "unknown command '" + printable(word) + "'";
    event.command = spec->command;

    switch (spec->arguments) {
    case Arguments::None:
        break;
    case Arguments::Point: {
        double x = 0, y = 0;
        if (!readNumber(in, x) || !readNumber(in, y)) return word + " needs <x> <y> in window pixels";
        // Compared as doubles, before the narrowing to float. Negative values within the limit
        // pass, so a touch may lie outside the window.
        if (std::abs(x) > kMaxScriptCoordinate || std::abs(y) > kMaxScriptCoordinate)
            return word + " point beyond " + std::to_string(int(kMaxScriptCoordinate)) + " pixels";
        event.x = static_cast<float>(x);
        event.y = static_cast<float>(y);
        std::string finger;
        // Without this word the event keeps finger 0; "12" is refused for its length.
        if (in >> finger) {
            if (finger.size() != 1 || !std::isdigit(static_cast<unsigned char>(finger[0])))
                return word + " takes an optional finger from 0 to 9 after <x> <y>, not '" +
                       printable(finger) + "'";
            event.finger = finger[0] - '0';
        }
        break;
    }
    case Arguments::Name:
        if (!(in >> event.name) || !isSafeShotName(event.name))
            return "shot needs a name of letters, digits, '_', '-' or '.'";
        break;
    }
    // For a point command the word after y has already been taken as the finger, so only a further
    // one lands here.
    if (in >> word) return "unexpected '" + printable(word) + "' after " + spec->word;
    return "";
}

bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

bool isSafeShotName(const std::string& name) {
    // Refusing a leading dot rules out "." and "..", and the character test below rules out path
    // separators, so a name cannot lead to another folder.
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

Script parseScript(const std::string& text) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line. The cut comes before
        // parsing, so "1 shot a#b" names the shot "a".
        std::string code = line.substr(0, line.find('#'));
        if (isBlank(code)) continue;
        ScriptEvent event;
        event.line = number;
        std::string error = parseEvent(code, event);
        if (error.empty())
            script.events.push_back(event);
        else
            script.errors.push_back("script line " + std::to_string(number) + ": " + error + ": " +
                                    printable(line));
    }
    // A down and an up written with the same time must keep their order; a plain sort could put
    // the up first.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return script;
}

} // namespace zanthorel::host
