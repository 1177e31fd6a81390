#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace ocels {

// The small slack keeps a 2 s wait stepped at 0.02 s from slipping a frame on rounding.
static constexpr double kTimeSlack = 1e-6;

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.root) p.root->finished = true;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("timed task failed: ") + e.what());
    } catch (...) {
        Log::Error("timed task failed with an unknown error");
    }
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
    child.promise().root = parent.promise().root;
    child.promise().continuation = parent;
    return child;
}

namespace detail {
void suspendOn(Task::Handle h, WaitKind kind, double seconds, std::function<bool()>* pred) {
    TaskState* s = h.promise().root;
    if (!s) return;  // a task never started by a scheduler cannot wait
    s->leaf = h;
    s->kind = kind;
    s->frame = Time::frameCount();
    s->pred = pred;
    if (kind == WaitKind::Seconds) s->wakeAt = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::RealSeconds) s->wakeAt = Time::realtimeAsDouble() + seconds;
}
}  // namespace detail

Scheduler::~Scheduler() { StopEverything(); Sweep(); }

TaskHandle Scheduler::Start(Task task, Component* owner) {
    if (!task.valid()) return {};
    auto state = std::make_unique<TaskState>();
    state->id = nextId_++;
    state->root = task.release();
    state->leaf = state->root;
    state->owner = owner;
    state->root.promise().root = state.get();
    TaskState& s = *state;
    tasks_.push_back(std::move(state));
    TaskHandle handle{s.id};
    Resume(s);
    Sweep();
    return handle;
}

void Scheduler::Resume(TaskState& s) {
    s.kind = WaitKind::None;
    s.pred = nullptr;
    s.running = true;
    ++depth_;
    s.leaf.resume();
    --depth_;
    s.running = false;
    if (s.finished || s.cancelled) dirty_ = true;
}

TaskState* Scheduler::FindState(uint64_t id) const {
    for (auto& t : tasks_)
        if (t->id == id) return t.get();
    return nullptr;
}

void Scheduler::Stop(TaskHandle handle) {
    if (auto* s = FindState(handle.id)) {
        s->cancelled = true;
        dirty_ = true;
        Sweep();
    }
}

void Scheduler::StopAll(Component* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) {
            t->cancelled = true;
            dirty_ = true;
        }
    Sweep();
}

void Scheduler::StopEverything() {
    for (auto& t : tasks_) t->cancelled = true;
    dirty_ = true;
    Sweep();
}

bool Scheduler::IsRunning(TaskHandle handle) const {
    auto* s = FindState(handle.id);
    return s && !s->cancelled && !s->finished;
}

size_t Scheduler::Count() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                             [](auto& t) { return !t->cancelled && !t->finished; }));
}

// Frames are only destroyed when no task is running, so a task may stop itself or its owner.
void Scheduler::Sweep() {
    if (!dirty_ || depth_ > 0) return;
    dirty_ = false;
    std::vector<std::unique_ptr<TaskState>> dead;
    auto it = std::stable_partition(tasks_.begin(), tasks_.end(),
                                    [](auto& t) { return !(t->cancelled || t->finished); });
    std::move(it, tasks_.end(), std::back_inserter(dead));
    tasks_.erase(it, tasks_.end());
    for (auto& t : dead) {
        ++depth_;  // destroying a frame may run destructors that stop other tasks
        t->root.destroy();
        --depth_;
    }
    if (dirty_) Sweep();
}

void Scheduler::ResumeTimed(uint64_t frame, double gameTime, double realTime) {
    size_t n = tasks_.size();  // tasks started during this phase wait for the next frame
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        TaskState& s = *tasks_[i];
        if (s.cancelled || s.finished || s.running || s.frame >= frame) continue;
        bool ready = false;
        switch (s.kind) {
            case WaitKind::Seconds: ready = gameTime + kTimeSlack >= s.wakeAt; break;
            case WaitKind::RealSeconds: ready = realTime + kTimeSlack >= s.wakeAt; break;
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Until: ready = !s.pred || (*s.pred)(); break;
            default: break;
        }
        if (ready) Resume(s);
    }
    Sweep();
}

void Scheduler::ResumeEndOfFrame() {
    size_t n = tasks_.size();
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        TaskState& s = *tasks_[i];
        if (s.cancelled || s.finished || s.running || s.kind != WaitKind::EndOfFrame) continue;
        Resume(s);
    }
    Sweep();
}

}  // namespace ocels
