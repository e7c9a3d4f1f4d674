#pragma once
// Which sound id last started on each mixing channel.
//
// Only the main thread writes it (when it starts a sound), so it needs no locks and no
// channel-finished callback: a sound that ended by itself leaves its id behind on an idle
// channel, where stopping it is harmless, and the next sound on that channel overwrites it, so
// an old id can never stop a newer sound.

#include "engine/audio/audio_engine.h"

#include <array>

namespace ze {

template <int ChannelCount> class ChannelOwners {
public:
    void claim(int channel, SoundId id) { owners_[channel] = id; }

    // The channel that `id` was started on, or -1 when a newer sound took it over.
    int channelOf(SoundId id) const {
        if (id == 0) return -1;
        for (int c = 0; c < ChannelCount; ++c)
            if (owners_[c] == id) return c;
        return -1;
    }

    // The channel whose sound started first: ids grow with every play.
    int oldest() const {
        int best = 0;
        for (int c = 1; c < ChannelCount; ++c)
            if (owners_[c] < owners_[best]) best = c;
        return best;
    }

    void clear() { owners_.fill(0); }

private:
    std::array<SoundId, ChannelCount> owners_{};
};

} // namespace ze
