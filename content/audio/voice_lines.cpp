#include "content/audio/voice_lines.h"

#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "catalogue/voice_lines.h"
#include "content/common/output.h"

namespace content::audio {

std::vector<VoiceLine> voiceLines() {
    std::vector<VoiceLine> lines;
    // The game moves on (reopens its voice gate, or cuts the instruction) after
    // each line's time, so every recording must be over by then.
    for (const zanthorel::VoiceLine& line : zanthorel::praiseLines())
        lines.push_back({LineKind::Praise, line.file, line.words, line.seconds});
    for (zanthorel::Category category : zanthorel::kCategories) {
        const zanthorel::InstructionLines& instruction = zanthorel::instructionLines(category);
        for (const zanthorel::VoiceLine& line : {instruction.even, instruction.odd})
            lines.push_back({LineKind::Instruction, line.file, line.words, line.seconds});
    }
    for (zanthorel::Category category : zanthorel::kCategories) {
        const char* pattern = zanthorel::levelResources(category).spokenName;
        for (const zanthorel::LevelEntry& level : zanthorel::categoryLevels(category))
            lines.push_back({LineKind::Name, zanthorel::resourceName(pattern, level.number), level.name,
                             zanthorel::kNameGateSeconds});
    }
    return lines;
}

} // namespace content::audio
