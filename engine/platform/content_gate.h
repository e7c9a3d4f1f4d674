#pragma once
// Content a host fetches while the game runs (the browser fetches each level's files in the
// background): a named part is either there whole or not yet at all. Without a gate of the
// host's every part is there, as on a device that has all of its files.

#include <string>

namespace ze {

class ContentGate {
public:
    virtual ~ContentGate() = default;
    virtual bool has(const std::string& part) = 0;
    // Fetch this part before any other still to come.
    virtual void fetchFirst(const std::string& part) = 0;
};

// The host's gate, or nullptr for none; the gate outlives the game.
void setContentGate(ContentGate* gate);

bool contentReady(const std::string& part);
void hurryContent(const std::string& part);

} // namespace ze
