#include "content/audio/voice_lines.h"

#include <array>
#include <utility>

#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/voice_lines.h"
#include "content/common/output.h"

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

} // namespace

std::string spokenName(std::string_view displayName) {
    for (const auto& [display, spoken] : kSpokenForms)
        if (display == displayName) return std::string(spoken);
    return std::string(displayName);
}

std::vector<VoiceLine> voiceLines() {
    std::vector<VoiceLine> lines;
    // The game moves on (reopens its voice gate, or cuts the instruction) after
    // each line's time, so every recording must be over by then.
    for (const zanthorel::VoiceLine& line : zanthorel::praiseLines())
        lines.push_back({line.file, line.words, line.seconds});
    for (zanthorel::Category category : zanthorel::kCategories) {
        const zanthorel::InstructionLines& instruction = zanthorel::instructionLines(category);
        for (const zanthorel::VoiceLine& line : {instruction.even, instruction.odd})
            lines.push_back({line.file, line.words, line.seconds});
    }
    for (zanthorel::Category category : zanthorel::kCategories) {
        const char* pattern = zanthorel::levelResources(category).spokenName;
        for (const zanthorel::LevelEntry& level : zanthorel::categoryLevels(category))
            lines.push_back(
                {format(pattern, level.number), spokenName(level.name), zanthorel::kNameGateSeconds});
    }
    return lines;
}

} // namespace content::audio
