#pragma once
// The answers of snapshot calls waiting for Poll, shared by the backends: a backend that
// works on another thread adds them from there; Poll runs them on the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace ocels {

class SnapshotQueue {
public:
    void Add(std::function<void()> answer) {
        std::lock_guard lock(mutex_);
        answers_.push_back(std::move(answer));
    }
    // Runs every answer queued so far (one added while running waits for the next Poll).
    void Run() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(answers_);
        }
        for (auto& answer : now) answer();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> answers_;
};

}  // namespace ocels
