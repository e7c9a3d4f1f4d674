#pragma once
// Every spoken line of the game: what is said, under which file name, and
// how long it may last so that it ends before the game moves on.

#include <string>
#include <vector>

namespace content::audio {

enum class LineKind { Praise, Instruction, Name };

struct VoiceLine {
    LineKind kind;
    std::string file;
    std::string text;  // as written; the lexicon says how its rarer words sound
    double maxSeconds; // the whole recording, leading and trailing pauses included
};

// The praise and instruction lines and the name of every fruit and vegetable.
std::vector<VoiceLine> voiceLines();

} // namespace content::audio
