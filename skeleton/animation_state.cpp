/*
 * Plays skeletal animations on numbered tracks, each with one current entry and a queue behind it.
 * Queuing fixes the take-over moment on the clock of the entry before; update advances the clocks
 * and promotes entries that are due, and apply poses the skeleton from the current entries without
 * changing the tracks.
 */
#include "skeleton/animation_state.h"

#include "skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

namespace skel {

namespace {

// Where the entry's animation stands after trackTime seconds.
float animationTime(const TrackEntry& entry) {
    const float duration = entry.animation->duration;
    // A 2 s loop at trackTime 5 stands at 1 s; without looping it holds its last pose.
    if (entry.loop && duration > 0) return std::fmod(entry.trackTime, duration);
    return std::min(entry.trackTime, duration);
}

// The trackTime of previous at which an entry queued with that delay takes over.
float takeOverTime(const TrackEntry& previous, float delay) {
    if (delay > 0) return delay;
    const float duration = previous.animation->duration;
    // Without a length there is no loop to count, and the division below would be by zero.
    if (duration <= 0) return previous.trackTime + delay;
    if (!previous.loop) return std::max(duration, previous.trackTime) + delay;
    // End of the running loop: duration 2, trackTime 5 and delay -0.5 give 2 * 3 - 0.5 = 5.5.
    return duration * (std::floor(previous.trackTime / duration) + 1) + delay;
}

} // namespace

AnimationState::Track& AnimationState::track(int index) {
    // Callers reject negative indices first, since the cast would turn one into a huge size.
    if (static_cast<size_t>(index) >= tracks_.size()) tracks_.resize(static_cast<size_t>(index) + 1);
    return tracks_[static_cast<size_t>(index)];
}

bool AnimationState::setAnimation(int trackIndex, std::string_view name, bool loop) {
    const Animation* animation = data_->findAnimation(name);
    if (!animation || trackIndex < 0) return false;
    auto& entries = track(trackIndex);
    entries.queue.clear();
    entries.current = TrackEntry{animation, loop};
    return true;
}

bool AnimationState::addAnimation(int trackIndex, std::string_view name, bool loop, float delay) {
    const Animation* animation = data_->findAnimation(name);
    if (!animation || trackIndex < 0) return false;
    auto& entries = track(trackIndex);
    if (!entries.current) {
        // The wait is a negative clock: a delay of 2 starts at -2, and apply skips the entry until
        // it reaches 0.
        entries.current = TrackEntry{animation, loop, -std::max(delay, 0.0f)};
        return true;
    }
    const TrackEntry& last = entries.queue.empty() ? *entries.current : entries.queue.back();
    entries.queue.push_back({animation, loop, 0, takeOverTime(last, delay)});
    return true;
}

void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    tracks_[static_cast<size_t>(trackIndex)] = {};
}

void AnimationState::update(float dt) {
    const float step = dt * timeScale_;
    for (auto& entries : tracks_) {
        if (!entries.current) continue;
        entries.current->trackTime += step;
        // Each take-over keeps the time left over, so a long step may pass several entries.
        while (!entries.queue.empty() && entries.current->trackTime >= entries.queue.front().startAt) {
            // Due at 2 s but reached at 2.3 s, the next entry starts 0.3 s in.
            const float leftOver = entries.current->trackTime - entries.queue.front().startAt;
            entries.current = entries.queue.front();
            entries.current->trackTime = leftOver;
            entries.queue.pop_front();
        }
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    for (const auto& entries : tracks_) {
        if (!entries.current || entries.current->trackTime < 0) continue;
        entries.current->animation->apply(skeleton, animationTime(*entries.current));
    }
}

const TrackEntry* AnimationState::current(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    const auto& entry = tracks_[static_cast<size_t>(trackIndex)].current;
    // Points into the track's own storage, so changes to the tracks can replace the entry or leave
    // the pointer stale.
    return entry ? &*entry : nullptr;
}

std::size_t AnimationState::queued(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return 0;
    return tracks_[static_cast<size_t>(trackIndex)].queue.size();
}

} // namespace skel
