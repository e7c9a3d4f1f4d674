/*
 * Passes content questions to one installed gate, held as a raw pointer; without one, all content
 * counts as ready.
 */
#include "engine/platform/content_gate.h"

namespace ze {
namespace {

ContentGate* gInstalled = nullptr;

} // namespace

void setContentGate(ContentGate* gate) {
    gInstalled = gate;
}

bool contentReady(const std::string& part) {
    return !gInstalled || gInstalled->has(part);
}

void hurryContent(const std::string& part) {
    if (gInstalled) gInstalled->fetchFirst(part);
}

} // namespace ze
