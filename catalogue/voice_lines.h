#pragma once
// The play screens' spoken lines with the times that pace them. The game
// spaces its lines by these times, and the content records each line short
// enough to be over by then.

#include "catalogue/category.h"

#include <span>

namespace zanthorel {

struct VoiceLine {
    const char* file;
    const char* words; // what the line says
    double seconds;    // how long the line may take before the game moves on
};

// Praise after a snap, any line of the table as likely as another; the voice gate
// reopens `seconds` after the line starts.
std::span<const VoiceLine> praiseLines();

// The instruction spoken after the split: one line for an even rand(), one for
// an odd. It runs in a sound action of `seconds`, which cuts a longer recording.
struct InstructionLines {
    VoiceLine even;
    VoiceLine odd;
};
const InstructionLines& instructionLines(Category category);

// After the spoken name the voice gate stays closed this long.
inline constexpr double kNameGateSeconds = 1.5;

} // namespace zanthorel
