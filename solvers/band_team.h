// A fork-join team of threads for the band elimination: one loop at a time is
// cut into items that the threads take in turn, and the caller waits for all.
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace solvers {

class Team {
public:
    // threads counts the caller, so Team(1) starts no thread at all; threads
    // the system refuses are done without.
    explicit Team(int threads);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    // Calls body(i) once for every i in 0 .. items-1, in no fixed order, and
    // returns when all calls have returned. body must not throw.
    template <class Body>
    void run(int items, const Body& body)
    {
        if (workers_.empty() || items <= 1) {
            for (int i = 0; i < items; ++i) body(i);
            return;
        }
        start(items, &call<Body>, &body);
    }

private:
    template <class Body>
    static void call(const void* body, int i)
    {
        (*static_cast<const Body*>(body))(i);
    }

    void start(int items, void (*call)(const void*, int), const void* body);
    void take_items();
    void work();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<unsigned> round_{0};
    std::atomic<int> next_{0};
    std::atomic<int> busy_{0};
    int items_ = 0;
    void (*call_)(const void*, int) = nullptr;
    const void* body_ = nullptr;
    bool stop_ = false;
};

}  // namespace solvers
