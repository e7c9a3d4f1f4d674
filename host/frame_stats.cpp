/*
 * Collects the work time of each frame under its screen's name and turns the lists into a text
 * table at the end. add() only appends; sorting and percentiles wait until table(), which write()
 * calls.
 */
#include "host/frame_stats.h"

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zanthorel::host {
namespace {

// The nearest-rank percentile of sorted values: the smallest one that at least `share` of all
// values do not exceed.
double percentile(const std::vector<double>& sorted, double share) {
    // Ranks count from 1: with 4 values a share of 0.5 gives rank 2, index 1, and 0.99 gives
    // ceil(3.96) = 4, the largest. `sorted` must not be empty, or the clamp has no valid range.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

void FrameStats::add(const std::string& screen, double seconds, bool unchanged) {
    auto it =
        std::find_if(screens_.begin(), screens_.end(), [&](const Screen& s) { return s.name == screen; });
    // A screen is created together with its first frame, so table() can divide by the frame count
    // and call back().
    if (it == screens_.end()) it = screens_.insert(screens_.end(), Screen{screen, {}, 0});
    it->seconds.push_back(seconds);
    if (unchanged) ++it->unchanged;
}

std::string FrameStats::table() const {
    std::string text = "screen frames unchanged p50_ms p99_ms max_ms\n";
    for (const Screen& screen : screens_) {
        // Sorts a copy, because table() is const and the stored times keep their order.
        std::vector<double> sorted = screen.seconds;
        std::sort(sorted.begin(), sorted.end());
        const double frames = static_cast<double>(sorted.size());
        char line[256];
        std::snprintf(line, sizeof line, "%s %zu %.1f%% %.3f %.3f %.3f\n", screen.name.c_str(), sorted.size(),
                      100.0 * static_cast<double>(screen.unchanged) / frames, 1000 * percentile(sorted, 0.5),
                      1000 * percentile(sorted, 0.99), 1000 * sorted.back());
        text += line;
    }
    return text;
}

bool FrameStats::write(const std::string& path) const {
    if (ze::writeFileAtomically(path, table())) return true;
    ze::log("Frame stats: cannot write %s", path.c_str());
    return false;
}

} // namespace zanthorel::host
