/*
 * Turns the arguments into a CliResult by looking each one up in two tables, one of bare flags and
 * one of options that take a value. A flag sets its bool through a member pointer; a value option
 * hands its text to a handler that stores it and says whether it was acceptable. The first error
 * ends the parsing, so the caller must look at the error before using the options, while warnings
 * leave the run possible. When an option is repeated, the later one wins.
 */
#include "host/cli_options.h"

#include "host/outside_limits.h"
#include "host/script.h"

#include <charconv>
#include <cstdio>
#include <functional>

namespace zanthorel::host {
namespace {

// The whole text must be the number: "12px" stops at "p" and fails, as do an empty text, a leading
// space or plus sign, and a value too large for T. With trailing characters `out` has already been
// written (12 here), so a caller that must keep its old value parses into a local.
template <typename T> bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Accepts "WxH" with both sides in a range SDL can create a window for.
bool parseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    // The split is at the first "x", so "800x600x2" leaves "600x2" as the height, which
    // parseNumber refuses.
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    if (w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide) return false;
    // Written only after every check has passed, so a refused size leaves the caller's values as
    // they were.
    width = w;
    height = h;
    return true;
}

// The member pointer lets one loop in parseCommandLine set whichever bool the flag stands for.
struct Flag {
    const char* name;
    bool CliOptions::*field;
};

// An option with a value: the handler returns false when the value is not acceptable.
struct ValueOption {
    const char* name;
    std::function<bool(CliResult&, const std::string&)> apply;
};

const Flag kFlags[] = {
    {"--fullscreen", &CliOptions::fullscreen},
    {"--headless", &CliOptions::headless},
    {"--draw-every-frame", &CliOptions::drawEveryFrame},
    {"--draw-unchanged-frames", &CliOptions::drawUnchangedFrames},
    {"--hard", &CliOptions::hard},
    {"--help", &CliOptions::help},
    {"--version", &CliOptions::version},
};

// Shared by the options that take a path or a name. An empty text, as in "--trace=", is refused
// and becomes a "bad value" error.
bool setText(std::string CliOptions::*field, CliResult& r, const std::string& v) {
    r.options.*field = v;
    return !v.empty();
}

const ValueOption kValueOptions[] = {
    {"--size",
     [](CliResult& r, const std::string& v) {
         // A bad size is a warning, not an error. The size in the message is the one still in
         // force: the default, or that of an earlier valid --size.
         if (!parseSize(v, r.options.width, r.options.height))
             r.warnings.push_back("--size " + v + ": not a window size from 16x16 to 8192x8192, using " +
                                  std::to_string(r.options.width) + "x" + std::to_string(r.options.height));
         return true;
     }},
    {"--seed",
     [](CliResult& r, const std::string& v) {
         // Tells "--seed 0" from no seed at all, since both leave the number at 0.
         r.options.seedGiven = true;
         return parseNumber(v, r.options.seed);
     }},
    {"--until",
     [](CliResult& r, const std::string& v) {
         double seconds = 0;
         // Written as !(seconds >= 0) because from_chars also reads "nan", for which each
         // comparison is false; "inf" fails the upper limit.
         if (!parseNumber(v, seconds) || !(seconds >= 0) || seconds > kMaxScriptSeconds) return false;
         r.options.until = seconds;
         return true;
     }},
    {"--level", [](CliResult& r,
                   const std::string& v) { return parseNumber(v, r.options.level) && r.options.level > 0; }},
    {"--script", [](CliResult& r, const std::string& v) { return setText(&CliOptions::scriptFile, r, v); }},
    {"--trace", [](CliResult& r, const std::string& v) { return setText(&CliOptions::traceFile, r, v); }},
    {"--shots", [](CliResult& r, const std::string& v) { return setText(&CliOptions::shotsDir, r, v); }},
    {"--frame-stats",
     [](CliResult& r, const std::string& v) { return setText(&CliOptions::frameStatsFile, r, v); }},
    {"--data-dir", [](CliResult& r, const std::string& v) { return setText(&CliOptions::dataDir, r, v); }},
    {"--content-dir",
     [](CliResult& r, const std::string& v) { return setText(&CliOptions::contentDir, r, v); }},
    {"--scene", [](CliResult& r, const std::string& v) { return setText(&CliOptions::scene, r, v); }},
};

} // namespace

CliResult parseCommandLine(const std::vector<std::string>& args) {
    CliResult result;
    for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only an argument starting with "--" is split, and at its first "=", so "--trace=a=b"
        // gives the name "--trace" and the value "a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }

        bool known = false;
        for (const Flag& flag : kFlags) {
            if (name != flag.name) continue;
            known = true;
            if (inlineValue)
                result.error = name + " takes no value";
            else
                result.options.*flag.field = true;
        }
        for (const ValueOption& option : kValueOptions) {
            if (name != option.name) continue;
            known = true;
            // The break keeps args[++i] below from reading past the last argument.
            if (!inlineValue && i + 1 >= args.size()) {
                result.error = name + " needs a value";
                break;
            }
            // Without an inline value the next argument is consumed as it stands, even one
            // starting with "--". For "--level 3" i moves onto "3", and the outer loop goes on
            // after it.
            const std::string value = inlineValue ? *inlineValue : args[++i];
            if (!option.apply(result, value)) result.error = name + ": bad value '" + value + "'";
        }
        // No table matched, so i has not moved and args[i] is still the full argument, including
        // any "=value" cut from `name`.
        if (!known) result.error = "unknown option '" + args[i] + "'";
    }
    return result;
}

const char* usageText() {
    return "Usage: zanthorel [options]\n"
           "\n"
           "  --size WxH          window size in pixels (default 1024x768), e.g. 1136x640\n"
           "  --fullscreen        full-screen window\n"
           "  --headless          no display: offscreen renderer, fixed 1/60 s steps, no real time\n"
           "  --draw-every-frame  headless: draw every frame, not only the screenshots\n"
           "  --draw-unchanged-frames  draw and present also a frame that would look like\n"
           "                      the last one shown (for comparisons)\n"
           "  --seed N            seed of the game's random numbers\n"
           "  --script FILE       replay the input events of FILE (format: zanthorel(6))\n"
           "  --trace FILE        write what happens to FILE, one line per event\n"
           "  --shots DIR         folder for the script's screenshots (default: shots)\n"
           "  --frame-stats FILE  write each screen's frame times to FILE at the end\n"
           "  --until SECONDS     stop after this many simulated seconds (at most 86400)\n"
           "  --data-dir DIR      writable folder for settings and saved pictures\n"
           "                      (default: ~/.local/share/zanthorel)\n"
           "  --content-dir DIR   folder the game's resources are read from\n"
           "  --scene NAME        open this screen first, e.g. PlayArea\n"
           "  --level N           level of the screen opened with --scene\n"
           "  --hard              hard difficulty for the screen opened with --scene\n"
           "  --help              show this text\n"
           "  --version           show the version\n";
}

// The version is joined on by the preprocessor, so ZANTHOREL_VERSION must be defined as a string
// literal.
const char* versionText() {
    return "zanthorel " ZANTHOREL_VERSION "\n";
}

} // namespace zanthorel::host
