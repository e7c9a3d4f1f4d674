#pragma once
// An action of zero duration that gives its target a z-order when it starts,
// so a sequence can lift a node above others at an exact moment.

#include "engine/actions/action.h"

#include <memory>

namespace zanthorel {

class ZorderChange : public ze::IntervalAction {
public:
    static std::unique_ptr<ZorderChange> create(unsigned z);

    // The stored z-order (the accessor shares its name with SoundAction's).
    unsigned getFileName() const { return z_; }

    void startWithTarget(ze::Node* target) override;

private:
    explicit ZorderChange(unsigned z);

    unsigned z_;
};

} // namespace zanthorel
