#pragma once
// Runs the timed tasks of one scene. Tasks are resumed in the order they were started.
//
// A frame touches only the tasks that are due: timed waits sit in heaps ordered by their
// wake time (game time and real time), tasks waiting for the next frame or a condition on
// a short list, end-of-frame waits on another. Task records are pooled and every list
// keeps its storage, so a steady frame allocates nothing here.
#include "engine/core/Task.h"

#include <memory>
#include <vector>

namespace ocels {

class Component;
class Scheduler;

struct TaskState {
    uint64_t id = 0;
    Task::Handle root;
    Task::Handle leaf;  // the innermost task that is waiting
    Component* owner = nullptr;
    Scheduler* scheduler = nullptr;
    WaitKind kind = WaitKind::None;
    double wakeAt = 0;
    uint64_t frame = 0;  // frame in which the wait began
    uint64_t wait = 0;   // which wait this is; queue entries of an older one are stale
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

    // Called when a task of this scheduler begins a wait (its state is already set).
    void Queue(TaskState& s);

private:
    // One wait in a queue; `wait` tells a current entry from one its task has left.
    struct Entry {
        double wakeAt;
        uint64_t id;
        uint64_t wait;
        TaskState* state;
    };
    static bool Current(const Entry& e) { return e.state->wait == e.wait; }

    void Resume(TaskState& s);
    void Sweep();
    TaskState* FindState(uint64_t id) const;
    // Moves the current entries of the heap that are due by `now` into `due_`.
    void TakeDue(std::vector<Entry>& heap, double now);
    // Resumes the tasks gathered in `due_`, in start order, that are still ready.
    void ResumeDue(uint64_t frame, double gameTime, double realTime, bool endOfFrame);

    std::vector<std::unique_ptr<TaskState>> tasks_;  // live tasks, in start (id) order
    std::vector<std::unique_ptr<TaskState>> free_;   // finished records, for reuse
    std::vector<std::unique_ptr<TaskState>> dead_;   // being torn down by Sweep
    std::vector<Entry> gameTimers_, realTimers_;     // min-heaps on wakeAt
    std::vector<Entry> everyFrame_;                  // next frame and conditions
    std::vector<Entry> endOfFrame_;
    std::vector<Entry> due_;                         // scratch of one phase
    uint64_t nextId_ = 1;
    uint64_t nextWait_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace ocels
