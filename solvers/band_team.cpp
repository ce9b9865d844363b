// The band elimination's thread team: workers spin briefly for the next loop,
// since loops follow each other within a fraction of a millisecond, then sleep.
#include "solvers/band_team.h"

#include <system_error>

namespace solvers {

namespace {

inline void pause_briefly()
{
#if defined(__x86_64__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

Team::Team(int threads)
{
    workers_.reserve(threads > 1 ? threads - 1 : 0);
    // a system that refuses another thread (a limit on threads or on memory for
    // their stacks) leaves the work to those started: the bytes do not depend on
    // their number, and a half-built team would end the program unreported
    for (int t = 1; t < threads; ++t) {
        try {
            workers_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            break;
        }
    }
}

Team::~Team()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        round_.fetch_add(1);
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void Team::start(int items, void (*call)(const void*, int), const void* body)
{
    items_ = items;
    call_ = call;
    body_ = body;
    next_.store(0);
    busy_.store(static_cast<int>(workers_.size()));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        round_.fetch_add(1);
    }
    wake_.notify_all();
    take_items();
    while (busy_.load(std::memory_order_acquire) != 0) std::this_thread::yield();
}

void Team::take_items()
{
    for (int i = next_.fetch_add(1); i < items_; i = next_.fetch_add(1)) call_(body_, i);
}

void Team::work()
{
    unsigned seen = 0;
    for (;;) {
        for (int spins = 0; round_.load(std::memory_order_acquire) == seen; ++spins) {
            if (spins < 20000) {
                pause_briefly();
                continue;
            }
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return round_.load() != seen; });
        }
        std::unique_lock<std::mutex> lock(mutex_);
        seen = round_.load();
        if (stop_) return;
        lock.unlock();
        take_items();
        busy_.fetch_sub(1, std::memory_order_release);
    }
}

}  // namespace solvers
