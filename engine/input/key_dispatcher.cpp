/*
 * Keeps layers in registration order, without duplicates and without owning them, and passes the
 * back key to each.
 */
#include "engine/input/key_dispatcher.h"

#include "engine/core/layer.h"

#include <algorithm>

namespace ze {

void KeyDispatcher::addDelegate(Layer* layer) {
    if (std::find(delegates_.begin(), delegates_.end(), layer) == delegates_.end())
        delegates_.push_back(layer);
}

void KeyDispatcher::removeDelegate(Layer* layer) {
    std::erase(delegates_, layer);
}

void KeyDispatcher::dispatchBackKey() {
    auto snapshot = delegates_; // a handler may change the registrations
    // Looking each layer up again skips one that an earlier handler removed; layers added
    // meanwhile wait for the next press.
    for (Layer* layer : snapshot)
        if (std::find(delegates_.begin(), delegates_.end(), layer) != delegates_.end())
            layer->keyBackClicked();
}

} // namespace ze
