// What the game keeps in memory for one run and the hosts keep between runs, through the
// engine's stored settings. The game itself stores nothing; a host that keeps state restores it
// around the launch and stores it as it changes.
#pragma once

namespace zanthorel::host {

// Which of the game's state a host keeps.
enum class KeptState {
    SoundSwitch,            // the window and the Java hosts
    SoundSwitchAndProgress, // the browser: also the level selections' remembered pages and both
                            // completion counters, since a family reopens the page where it left off
};

// Before the launch: the stored values into the game's state, so the first screen shows them.
// A stored value out of range gives one log line and the game's own default stays.
void restoreKeptState(KeptState kept);
// After the launch: puts the restored values into effect where the launch set its own (the
// music starts at full volume). Nothing happens for values at their defaults.
void applyKeptState(KeptState kept);
// Stores the values that differ from the stored ones and writes the settings file once when
// any did; cheap when nothing changed, so hosts call it every frame and on going away.
void storeKeptState(KeptState kept);

} // namespace zanthorel::host
