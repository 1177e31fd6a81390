#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace ocels::MainThread {

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};
// Never destroyed: a worker may still post while the program's statics are torn down.
Queue& queue() {
    static Queue* q = new Queue();
    return *q;
}
}  // namespace

void Post(std::function<void()> work) {
    std::lock_guard lock(queue().mutex);
    queue().waiting.push_back(std::move(work));
}

void RunPending() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(queue().mutex);
        now.swap(queue().waiting);
    }
    for (auto& work : now) work();
}

}  // namespace ocels::MainThread
