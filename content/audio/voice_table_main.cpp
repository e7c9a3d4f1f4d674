// zc_voice_table: prints every spoken line and the lexicon as tab-separated
// rows for the voice check (voice_check.py), so that it reads the same
// tables as the generator:
//   line <kind> <file> <text> <seconds>
//   lexicon <word> <phones>
//   level <voice LUFS> <music LUFS> <highest decoded peak, dBFS>

#include <cstdio>

#include "content/audio/lexicon.h"
#include "content/audio/loudness.h"
#include "content/audio/voice_lines.h"

namespace {

const char* kindName(content::audio::LineKind kind) {
    switch (kind) {
    case content::audio::LineKind::Praise:
        return "praise";
    case content::audio::LineKind::Instruction:
        return "instruction";
    case content::audio::LineKind::Name:
        return "name";
    }
    return "";
}

} // namespace

int main() {
    for (const content::audio::VoiceLine& line : content::audio::voiceLines())
        std::printf("line\t%s\t%s\t%s\t%.3f\n", kindName(line.kind), line.file.c_str(), line.text.c_str(),
                    line.maxSeconds);
    for (const content::audio::LexiconEntry& entry : content::audio::lexicon())
        std::printf("lexicon\t%s\t%s\n", entry.word, entry.phones);
    std::printf("level\t%.1f\t%.1f\t%.1f\n", content::audio::kVoiceLufs, content::audio::kMusicLufs,
                content::audio::kVoiceDecodedPeakDb);
    return 0;
}
