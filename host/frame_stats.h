// Frame figures per screen, for --frame-stats: how long each frame's work took (script input,
// update, draw and present; not the wait for the next frame) and how many frames were dropped
// because they would have looked like the last one shown.
#pragma once

#include <string>
#include <vector>

namespace zanthorel::host {

class FrameStats {
public:
    // One frame of `screen` (the trace name of the scene in charge at its end).
    void add(const std::string& screen, double seconds, bool unchanged);
    // A header line, then one line per screen in the order they first came:
    //   screen frames unchanged p50_ms p99_ms max_ms
    //   MainScreen 612 0.0% 4.210 9.870 12.345
    std::string table() const;
    // False, with a log line, when the file cannot be written.
    bool write(const std::string& path) const;

private:
    struct Screen {
        std::string name;
        std::vector<double> seconds;
        long unchanged = 0;
    };
    std::vector<Screen> screens_;
};

} // namespace zanthorel::host
