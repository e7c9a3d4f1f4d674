/*
 * Builds one job list from the fruit and vegetable levels, runs it in parallel and turns the
 * collected failures into messages and an exit code. One failing level does not stop the others.
 */
#include "content/items/every_level.h"

#include "content/common/parallel.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

namespace content {

int runForEveryLevel(const char* tool,
                     const std::function<void(Category, const zanthorel::LevelEntry&)>& work) {
    struct Job {
        Category category;
        // Points into the level lists, which must stay in place until all jobs finish.
        const zanthorel::LevelEntry* level;
    };
    std::vector<Job> jobs;
    for (const auto& level : zanthorel::fruitLevels())
        jobs.push_back({Category::Fruit, &level});
    for (const auto& level : zanthorel::vegetableLevels())
        jobs.push_back({Category::Vegetable, &level});

    std::mutex errorsLock;
    std::vector<std::string> errors;
    parallelFor(static_cast<int>(jobs.size()), [&](int i) {
        const Job& job = jobs[static_cast<size_t>(i)];
        // An exception leaving a pool thread would end the whole program.
        try {
            work(job.category, *job.level);
        } catch (const std::exception& error) {
            const std::lock_guard<std::mutex> lock(errorsLock);
            errors.push_back(error.what());
        }
    });
    // Threads finish in varying order; sorting keeps the log the same between runs.
    std::sort(errors.begin(), errors.end());
    for (const std::string& error : errors)
        std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
    return errors.empty() ? 0 : 1;
}

} // namespace content
