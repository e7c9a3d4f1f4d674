/*
 * Starting the action keeps the id of the sound it plays, and stopping passes that id back to the
 * audio engine, which ties the cut to this sound.
 */
#include "game/effects/sound_action.h"

namespace zanthorel {

SoundAction::SoundAction(const std::string& fileName, float duration)
    : ze::IntervalAction(duration), fileName_(fileName) {}

std::unique_ptr<SoundAction> SoundAction::create(const std::string& fileName, float duration) {
    return std::unique_ptr<SoundAction>(new SoundAction(fileName, duration));
}

void SoundAction::startWithTarget(ze::Node* target) {
    ze::IntervalAction::startWithTarget(target);
    soundId_ = ze::audio().playEffect(getFileName());
}

void SoundAction::stop() {
    ze::IntervalAction::stop();
    ze::audio().stopEffect(soundId_);
}

ze::IntervalActionPtr SoundAction::clone() const {
    // The copy takes the file and duration but not soundId_, which stays 0 until the copy is
    // started itself.
    return create(fileName_, getDuration());
}

ze::IntervalActionPtr SoundAction::reverse() const {
    return clone();
}

} // namespace zanthorel
