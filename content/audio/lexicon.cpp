#include "content/audio/lexicon.h"

#include <array>
#include <cctype>
#include <sstream>

namespace content::audio {

namespace {

// Words missing from the dictionary, then dictionary words whose entry is not
// the fruit's name (Ita palm, Natal plum), then words the voice says too
// short to be heard right: its "fruit" came out as "freight".
constexpr std::array<LexiconEntry, 26> kLexicon{{
    {"beetroot", "B IY1 T | R UW2 T"},
    {"calabash", "K AE1 | L AH0 | B AE2 SH"},
    {"capsicum", "K AE1 P | S IH0 | K AH0 M"},
    {"chilli", "CH IH1 | L IY0"},
    {"cloudberry", "K L AW1 D | B EH2 | R IY0"},
    {"gac", "G AA1 K"},
    {"galia", "G AA1 | L IY0 | AH0"},
    {"goumi", "G UW1 | M IY0"},
    {"jackfruit", "JH AE1 K | F R UW2 T"},
    {"jambolan", "JH AE1 M | B AH0 | L AH0 N"},
    {"lingonberry", "L IH1 NG | G AH0 N | B EH2 | R IY0"},
    {"lychee", "L IY1 | CH IY0"},
    {"pepino", "P AH0 | P IY1 | N OW0"},
    {"persimmon", "P ER0 | S IH1 | M AH0 N"},
    {"pomelo", "P AA1 | M AH0 | L OW2"},
    {"sapota", "S AH0 | P OW1 | T AH0"},
    {"tamarillo", "T AE2 | M AH0 | R IH1 | L OW0"},
    {"tamarind", "T AE1 | M ER0 | IH0 N D"},
    {"ugni", "AH1 G | N IY0"},
    {"uniq", "Y UW0 | N IY1 K"},
    {"wolfberry", "W UH1 L F | B EH2 | R IY0"},
    {"ximenia", "Z AY0 | M IY1 | N IY0 | AH0"},
    {"yangmei", "Y AA1 NG | M EY2"},
    {"ita", "IY1 | T AH0"},
    {"natal", "N AH0 | T AE1 L"},
    {"fruit", "F R UW1 UW0 T"},
}};

} // namespace

std::span<const LexiconEntry> lexicon() {
    return kLexicon;
}

// (lex.add.entry '("goumi" nil (((g uw) 1) ((m iy) 0)))): phones in lower case,
// the stress digit moved from the vowel to its syllable, as the synthesiser's
// own dictionary writes them.
std::string synthesiserLexicon() {
    std::ostringstream scheme;
    for (const LexiconEntry& entry : kLexicon) {
        scheme << "(lex.add.entry '(\"" << entry.word << "\" nil (";
        std::istringstream phones(entry.phones);
        std::string phone;
        std::string syllable;
        char stress = '0';
        auto closeSyllable = [&] {
            scheme << "((" << syllable << ") " << stress << ")";
            syllable.clear();
            stress = '0';
        };
        while (phones >> phone) {
            if (phone == "|") {
                closeSyllable();
                continue;
            }
            char digit = ' ';
            if (std::isdigit(static_cast<unsigned char>(phone.back()))) {
                digit = phone.back();
                phone.pop_back();
                if (digit != '0') stress = '1'; // the synthesiser marks secondary stress as stress
            }
            for (char& c : phone)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (phone == "ah" && digit == '0') phone = "ax"; // its unstressed schwa
            syllable += (syllable.empty() ? "" : " ") + phone;
        }
        closeSyllable();
        scheme << ")))\n";
    }
    return scheme.str();
}

} // namespace content::audio
