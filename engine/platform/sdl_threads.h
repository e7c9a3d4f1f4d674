#pragma once
// SDL works out some of its process-wide facts on first use and without a lock, above all the
// CPU's features, which it reads with a few slow cpuid instructions. Two threads asking first at
// nearly the same moment can leave it sure that the CPU has no SSE2 for the rest of the run; on
// x86-64 its audio converters exist only in SSE2 form, so every sound effect that needs
// converting then fails ("Unrecognized audio format") while the music, which needs none, plays.

namespace ze {

// Settles that lazy state on the calling thread. Called before starting any thread that uses
// SDL (the picture decoders, the audio device's mixing thread); calls after the first are cheap.
void settleSdlBeforeThreads();

} // namespace ze
