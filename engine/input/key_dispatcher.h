#pragma once
// The back key: calls keyBackClicked() of every registered layer, in registration order.
// Layers register themselves while on stage when their keypad is enabled.

#include <vector>

namespace ze {

class Layer;

class KeyDispatcher {
public:
    void addDelegate(Layer* layer);
    void removeDelegate(Layer* layer);
    void dispatchBackKey();
    void removeAll() { delegates_.clear(); }

private:
    std::vector<Layer*> delegates_;
};

} // namespace ze
