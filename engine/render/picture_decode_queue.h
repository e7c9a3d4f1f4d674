#pragma once
// Decodes picture files on a small pool of worker threads, so the pictures a screen names ahead
// are decoded in parallel while the main thread goes on. Only pixel decoding runs off the main
// thread: the caller turns the decoded surfaces into textures itself.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace ze {

class PictureDecodeQueue {
public:
    // One picture being decoded; the surface it holds is freed with it unless taken.
    struct Job;

    // Up to `threads` workers, started with the first job; with none, `take` decodes each job.
    explicit PictureDecodeQueue(unsigned threads);
    ~PictureDecodeQueue();
    PictureDecodeQueue(const PictureDecodeQueue&) = delete;
    PictureDecodeQueue& operator=(const PictureDecodeQueue&) = delete;

    // Queues the file at `path` (a full path), refusing pictures with a side above `maxSide`.
    std::shared_ptr<Job> submit(std::string path, int maxSide);
    // The decoded surface (owned by the caller) or nullptr with the reason in `error`. A job no
    // worker has started yet is decoded on the calling thread rather than waited for.
    SDL_Surface* take(const std::shared_ptr<Job>& job, std::string& error);
    // Drops a job that is no longer wanted: skipped when not started, freed when done.
    void cancel(const std::shared_ptr<Job>& job);

    // Two on machines with two cores or more: decoding shares the machine with the main thread.
    // None where there are no threads (the browser).
    static unsigned defaultThreadCount();

private:
    void work();
    static void run(Job& job);

    unsigned threadLimit_;
    std::vector<std::thread> workers_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::mutex mutex_;
    std::condition_variable jobQueued_;
    std::condition_variable jobDone_;
    bool stopping_ = false;
};

} // namespace ze
