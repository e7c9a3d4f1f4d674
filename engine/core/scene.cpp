/*
 * Sets up a scene as a window-sized node and works out the name it shows in the trace.
 */
#include "engine/core/scene.h"

#include "engine/core/director.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace ze {

namespace {

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free. On failure the raw name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    auto colon = name.rfind("::");
    // Keeps what follows the last "::", so "ze::Scene" becomes "Scene".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

Scene::Scene() {
    setContentSize(director().getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

std::string Scene::traceName() const {
    if (!getName().empty()) return getName();
    if (getChildren().empty()) return className(*this);
    // The front child is the lowest in z-order, not necessarily the first added.
    const Node& first = *getChildren().front();
    return first.getName().empty() ? className(first) : first.getName();
}

} // namespace ze
