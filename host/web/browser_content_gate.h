// The browser's content gate: asks the page's content loader (page_content.js) whether a part
// has arrived, and to fetch one first.
#pragma once

#include "engine/platform/content_gate.h"

namespace zanthorel::host {

class BrowserContentGate : public ze::ContentGate {
public:
    bool has(const std::string& part) override;
    void fetchFirst(const std::string& part) override;
};

} // namespace zanthorel::host
