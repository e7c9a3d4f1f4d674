#pragma once
// How the voice says the words of the display names that its dictionary
// lacks or says wrongly (the exotic fruits and gourds mostly). Phones are
// the dictionary's own (ARPAbet, a stress digit on every vowel), syllables
// split by " | ". The voice check feeds the same phones to the recogniser, so
// each entry is checked by whether its name is heard back among all names.

#include <span>
#include <string>

namespace content::audio {

struct LexiconEntry {
    const char* word;   // lower case, as written in a display name
    const char* phones; // e.g. "G UW1 | M IY0"
};

std::span<const LexiconEntry> lexicon();

// The entries as the speech synthesiser's lexicon additions (Scheme).
std::string synthesiserLexicon();

} // namespace content::audio
