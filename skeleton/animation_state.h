#pragma once

#include "skeleton/skeleton_data.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace skel {

class Skeleton;

// An animation playing (or waiting) on a track.
struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    float trackTime = 0; // seconds played; negative while an entry on an empty track waits
    float startAt = 0;   // for queued entries: the previous entry's trackTime at which this one takes over
};

// Plays animations on numbered tracks; higher tracks are applied over lower ones. Switching
// from one entry to the next is immediate (no cross-fading).
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    // Replaces whatever the track plays or has queued. False for an unknown name, and the
    // track is left unchanged.
    bool setAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry. delay > 0: seconds after that entry starts;
    // delay <= 0: when it ends (a looping one at the end of its current loop) plus delay.
    // On an empty track the animation starts after delay seconds. False for an unknown name
    // or a negative track.
    bool addAnimation(int track, std::string_view name, bool loop, float delay);
    void clearTrack(int track);

    void setTimeScale(float scale) { timeScale_ = scale; }

    // Advances every track by dt x time scale, moving on to queued entries that are due.
    void update(float dt);
    // Poses the skeleton from the current entry of every track.
    void apply(Skeleton& skeleton) const;

    // Null when the track plays nothing.
    const TrackEntry* current(int track) const;
    // How many entries wait on the track behind the current one.
    std::size_t queued(int track) const;

private:
    struct Track {
        std::optional<TrackEntry> current;
        std::deque<TrackEntry> queue;
    };

    Track& track(int index);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1;
};

} // namespace skel
