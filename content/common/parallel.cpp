/*
 * Hands out job numbers from one atomic counter to the calling thread and its helpers until none
 * is left, then joins the helpers before returning.
 */
#include "content/common/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace content {

void parallelFor(int count, const std::function<void(int)>& fn) {
    // hardware_concurrency may return 0, which the clamp raises to 1; 3 jobs on 8 cores use 3
    // threads.
    const int threads =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(count, 1));
    std::atomic<int> nextJob{0};
    auto worker = [&] {
        for (int job = nextJob++; job < count; job = nextJob++)
            fn(job);
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i)
        pool.emplace_back(worker);
    worker();
    for (auto& thread : pool)
        thread.join();
}

} // namespace content
