// What the game keeps in memory for one run and the hosts keep between runs, through the
// engine's stored settings: today the sound switch. The game itself stores nothing; a host that
// keeps state restores it around the launch and stores it as it changes.
#pragma once

namespace zanthorel::host {

// Before the launch: the stored values into the game's state, so the first screen shows them.
// A stored value out of range gives one log line and the game's own default stays.
void restoreKeptState();
// After the launch: puts the restored values into effect where the launch set its own (the
// music starts at full volume). Nothing happens for values at their defaults.
void applyKeptState();
// Stores the values that differ from the stored ones and writes the settings file once when
// any did; cheap when nothing changed, so hosts call it every frame and on going away.
void storeKeptState();

} // namespace zanthorel::host
