#pragma once
// Runs the timed tasks of one scene. Tasks are resumed in the order they were started.
#include "engine/core/Task.h"

#include <memory>
#include <vector>

namespace ocels {

class Component;

struct TaskState {
    uint64_t id = 0;
    Task::Handle root;
    Task::Handle leaf;  // the innermost task that is waiting
    Component* owner = nullptr;
    WaitKind kind = WaitKind::None;
    double wakeAt = 0;
    uint64_t frame = 0;  // frame in which the wait began
    std::function<bool()>* pred = nullptr;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts `task` at once; it runs up to its first wait before this returns.
    TaskHandle Start(Task task, Component* owner);
    void Stop(TaskHandle handle);
    void StopAll(Component* owner);
    void StopEverything();
    bool IsRunning(TaskHandle handle) const;
    size_t Count() const;

    // Frame phases, called by the scene.
    void ResumeTimed(uint64_t frame, double gameTime, double realTime);
    void ResumeEndOfFrame();

private:
    void Resume(TaskState& s);
    void Sweep();
    TaskState* FindState(uint64_t id) const;

    std::vector<std::unique_ptr<TaskState>> tasks_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace ocels
