/*
 * Holds the spoken lines and their times as constant tables, handed out by view or reference
 * without copying.
 */
#include "catalogue/voice_lines.h"

#include <array>

namespace zanthorel {

namespace {

// The space before the dot in some file names is part of the name and must match the file on disk.
constexpr std::array<VoiceLine, 8> kPraise{{
    {"awesome.mp3", "Awesome!", 1.5},
    {"excellent .mp3", "Excellent!", 1.2},
    {"good job.mp3", "Good job!", 1.2},
    {"so smart.mp3", "So smart!", 1.4},
    {"that's perfect .mp3", "That's perfect!", 1.5},
    {"very good .mp3", "Very good!", 1.3},
    {"well done.mp3", "Well done!", 1.3},
    {"wonderful .mp3", "Wonderful!", 1.3},
}};

// Both lines have the same time, so the choice between even and odd does not change the pacing.
constexpr InstructionLines kFruitInstruction{
    .even = {"attach the part of the fruit.mp3", "Attach the parts of the fruit!", 2.6},
    .odd = {"join the part of the fruit.mp3", "Join the parts of the fruit!", 2.6},
};

constexpr InstructionLines kVegetableInstruction{
    .even = {"attach the part of the vegetable.mp3", "Attach the parts of the vegetable!", 3.5},
    .odd = {"join the part of the vegetables.mp3", "Join the parts of the vegetable!", 3.5},
};

} // namespace

// The span stays valid for the whole run, since it views a static table.
std::span<const VoiceLine> praiseLines() {
    return kPraise;
}

const InstructionLines& instructionLines(Category category) {
    return category == Category::Fruit ? kFruitInstruction : kVegetableInstruction;
}

} // namespace zanthorel
