#include "engine/render/picture_decode_queue.h"

#include "engine/platform/sdl_threads.h"
#include "engine/render/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace ze {

struct PictureDecodeQueue::Job {
    enum class State { Queued, Running, Done, Cancelled };

    std::string path;
    int maxSide = 0;
    State state = State::Queued;
    SDL_Surface* surface = nullptr;
    std::string error;

    ~Job() {
        if (surface) SDL_FreeSurface(surface);
    }
};

PictureDecodeQueue::PictureDecodeQueue(unsigned threads) : threadLimit_(threads) {}

PictureDecodeQueue::~PictureDecodeQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    jobQueued_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

unsigned PictureDecodeQueue::defaultThreadCount() {
#ifdef __EMSCRIPTEN__
    return 0; // the browser build has no threads
#else
    return std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
#endif
}

std::shared_ptr<PictureDecodeQueue::Job> PictureDecodeQueue::submit(std::string path, int maxSide) {
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    job->maxSide = maxSide;
    {
        std::lock_guard lock(mutex_);
        if (workers_.empty()) {
            // The PNG loader, like SDL itself, initialises itself lazily and without a lock: do
            // it here, once, before any worker can race another decoder for it.
            IMG_Init(IMG_INIT_PNG);
            settleSdlBeforeThreads();
        }
        queue_.push_back(job);
        if (workers_.size() < std::min<std::size_t>(threadLimit_, queue_.size()))
            workers_.emplace_back([this] { work(); });
    }
    jobQueued_.notify_one();
    return job;
}

void PictureDecodeQueue::run(Job& job) {
    // Only the thread that moved the job to Running touches these until it is Done.
    job.surface = decodePictureFile(job.path, job.maxSide, job.error);
}

void PictureDecodeQueue::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        jobQueued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            // SDL keeps each thread's error text; only its own threads free it by themselves.
            SDL_TLSCleanup();
            return;
        }
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        if (job->state != Job::State::Queued) continue;
        job->state = Job::State::Running;
        lock.unlock();
        run(*job);
        lock.lock();
        job->state = Job::State::Done;
        jobDone_.notify_all();
    }
}

SDL_Surface* PictureDecodeQueue::take(const std::shared_ptr<Job>& job, std::string& error) {
    std::unique_lock lock(mutex_);
    if (job->state == Job::State::Queued || job->state == Job::State::Cancelled) {
        // Left in the queue: the worker that reaches it skips it.
        job->state = Job::State::Running;
        lock.unlock();
        run(*job);
        lock.lock();
        job->state = Job::State::Done;
    }
    jobDone_.wait(lock, [&] { return job->state == Job::State::Done; });
    error = job->error;
    return std::exchange(job->surface, nullptr);
}

void PictureDecodeQueue::cancel(const std::shared_ptr<Job>& job) {
    std::lock_guard lock(mutex_);
    if (job->state == Job::State::Queued) job->state = Job::State::Cancelled;
}

} // namespace ze
