/*
 * Builds the list of recordings to make, joining fixed praise and instruction lines with one name
 * line per catalogue level. Level names pass through spokenName, which swaps in a respelling or
 * phonemes where the table has one; the fixed lines are used as written. Each entry carries its
 * own time limit.
 */
#include "content/audio/voice_lines.h"

#include <array>
#include <span>
#include <utility>

#include "content/common/output.h"
#include "game/play/level_catalogue.h"

namespace content::audio {

namespace {

// Names whose display spelling is off or that the speech engine misreads.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kSpokenForms{{
    {"Custerd Apple", "custard apple"},
    {"Gacfruit", "gac fruit"},
    {"Galiamelon", "galia melon"},
    {"Goumi", "[[g'u:mi]]"},
    {"Itapalm", "ita palm"},
    {"Kumquat", "[[k'VmkwA:t]]"},
    {"Longen", "longan"},
    {"Natal Plum", "[[n@t'al]] plum"},
    {"Persimmon", "[[p3:s'Im@n]]"},
    {"Pomelo", "[[p'A:m@loU]]"},
    {"Ugni", "[['u:gni]]"},
    {"Uniqfruit", "ugli fruit"},
    {"Wolf berry", "wolfberry"},
    {"Bok Choi", "bok choy"},
    {"Chill", "chilli"},
    {"Endive", "[['EndaIv]]"},
}};

constexpr double kNameSeconds = 1.5; // the name must end before it may be spoken again

// The voice gate reopens after these times, so each praise must be over by then.
struct TimedLine {
    // Copied unchanged into VoiceLine::file, including the space some names have before ".mp3".
    // Tidying the spelling here would change the file name.
    const char* file;
    const char* text;
    // Becomes VoiceLine::maxSeconds, the limit for the whole recording, pauses included.
    double gateSeconds;
};
// The array size is deduced, so a line can be added without updating a count.
constexpr std::array kPraise{
    TimedLine{"awesome.mp3", "Awesome!", 1.5},
    TimedLine{"excellent .mp3", "Excellent!", 1.2},
    TimedLine{"good job.mp3", "Good job!", 1.2},
    TimedLine{"so smart.mp3", "So smart!", 1.4},
    TimedLine{"that's perfect .mp3", "That's perfect!", 1.5},
    TimedLine{"very good .mp3", "Very good!", 1.3},
    TimedLine{"well done.mp3", "Well done!", 1.3},
    TimedLine{"wonderful .mp3", "Wonderful!", 1.3},
};

// The instruction is cut when its sound action ends.
constexpr std::array kInstructions{
    TimedLine{"join the part of the fruit.mp3", "Join the parts of the fruit!", 2.6},
    TimedLine{"attach the part of the fruit.mp3", "Attach the parts of the fruit!", 2.6},
    TimedLine{"join the part of the vegetables.mp3", "Join the parts of the vegetable!", 3.5},
    TimedLine{"attach the part of the vegetable.mp3", "Attach the parts of the vegetable!", 3.5},
};

} // namespace

// The match is exact, including case and spaces: "Longen" gives "longan", but "longen" would come
// back unchanged. Names without an entry are returned as they are.
std::string spokenName(std::string_view displayName) {
    for (const auto& [display, spoken] : kSpokenForms)
        if (display == displayName) return std::string(spoken);
    return std::string(displayName);
}

// The order is fixed: praise, instructions, fruits, then vegetables, with levels in catalogue
// order.
std::vector<VoiceLine> voiceLines() {
    std::vector<VoiceLine> lines;
    // The two arrays differ in length and therefore in type; viewing both as spans lets one loop
    // handle them.
    for (const auto& list : {std::span<const TimedLine>(kPraise), std::span<const TimedLine>(kInstructions)})
        for (const TimedLine& line : list)
            lines.push_back({line.file, line.text, line.gateSeconds});
    // The file name depends on the level number, not the name: fruit level 3 gives
    // "Fruits_English_3.mp3", so correcting a spelling leaves the file name alone.
    for (const zanthorel::LevelEntry& level : zanthorel::fruitLevels())
        lines.push_back(
            {format("Fruits_English_%d.mp3", level.number), spokenName(level.name), kNameSeconds});
    // The separate prefix keeps a vegetable from sharing a file name with the fruit of the same
    // number.
    for (const zanthorel::LevelEntry& level : zanthorel::vegetableLevels())
        lines.push_back(
            {format("Vegetables_English_%d.mp3", level.number), spokenName(level.name), kNameSeconds});
    return lines;
}

} // namespace content::audio
