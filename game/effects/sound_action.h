#pragma once
// A timed action that plays one sound effect when it starts and stops it when
// it stops, so a voice line can sit inside an action sequence: the sound is
// cut at the end of the duration, and the next step begins then.

#include "engine/actions/action.h"
#include "engine/audio/audio_engine.h"

#include <memory>
#include <string>

namespace zanthorel {

class SoundAction : public ze::IntervalAction {
public:
    static std::unique_ptr<SoundAction> create(const std::string& fileName, float duration);

    const std::string& getFileName() const { return fileName_; }
    ze::SoundId getID() const { return soundId_; }

    void startWithTarget(ze::Node* target) override;
    void stop() override;
    ze::IntervalActionPtr clone() const override;
    // Plays the same file for the same duration.
    ze::IntervalActionPtr reverse() const override;

private:
    SoundAction(const std::string& fileName, float duration);

    std::string fileName_;
    ze::SoundId soundId_ = 0;
};

} // namespace zanthorel
