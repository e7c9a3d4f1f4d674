#pragma once
// Every spoken line of the game: what is said, under which file name, and
// how long it may last so that it ends before the game moves on.

#include <string>
#include <string_view>
#include <vector>

namespace content::audio {

struct VoiceLine {
    std::string file;
    std::string text;  // espeak-ng input; [[...]] spells phonemes out where a word is misread
    double maxSeconds; // the whole recording, leading and trailing pauses included
};

// The text to speak for a catalogue display name: the name as a child should
// hear it, also where the display name is misspelt.
std::string spokenName(std::string_view displayName);

// The praise and instruction lines and the name of every fruit and vegetable.
std::vector<VoiceLine> voiceLines();

} // namespace content::audio
