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

namespace {
// Blocks of frames freed, by size in steps of 64 bytes up to 4 KiB; larger frames, and
// every frame in a sanitizer build (which should see each frame's use), use the heap.
constexpr std::size_t kStep = 64, kClasses = 64;
struct FreeBlock {
    FreeBlock* next;
};
thread_local FreeBlock* t_free[kClasses] = {};
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif
std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }
}  // namespace

void* Task::promise_type::operator new(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (!kPooled || c >= kClasses) return ::operator new(size);
    if (FreeBlock* b = t_free[c]) {
        t_free[c] = b->next;
        return b;
    }
    return ::operator new((c + 1) * kStep);
}

void Task::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    std::size_t c = ClassOf(size);
    if (!kPooled || c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* b = static_cast<FreeBlock*>(frame);
    b->next = t_free[c];
    t_free[c] = b;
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
    s->scheduler->Queue(*s);
}
}  // namespace detail

namespace {
// The earliest wake time on top.
bool Later(const auto& a, const auto& b) { return a.wakeAt > b.wakeAt; }
}  // namespace

Scheduler::~Scheduler() {
    StopEverything();
    Sweep();
}

TaskHandle Scheduler::Start(Task task, Component* owner) {
    if (!task.valid()) return {};
    std::unique_ptr<TaskState> state;
    if (free_.empty()) {
        state = std::make_unique<TaskState>();
    } else {
        state = std::move(free_.back());
        free_.pop_back();
    }
    *state = TaskState{};
    state->id = nextId_++;
    state->root = task.release();
    state->leaf = state->root;
    state->owner = owner;
    state->scheduler = this;
    state->root.promise().root = state.get();
    TaskState& s = *state;
    tasks_.push_back(std::move(state));
    TaskHandle handle{s.id};
    Resume(s);
    Sweep();
    return handle;
}

void Scheduler::Queue(TaskState& s) {
    s.wait = nextWait_++;
    Entry e{s.wakeAt, s.id, s.wait, &s};
    switch (s.kind) {
        case WaitKind::Seconds:
            gameTimers_.push_back(e);
            std::push_heap(gameTimers_.begin(), gameTimers_.end(), Later<Entry, Entry>);
            break;
        case WaitKind::RealSeconds:
            realTimers_.push_back(e);
            std::push_heap(realTimers_.begin(), realTimers_.end(), Later<Entry, Entry>);
            break;
        case WaitKind::NextFrame:
        case WaitKind::Until: everyFrame_.push_back(e); break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(e); break;
        case WaitKind::None: break;
    }
}

void Scheduler::Resume(TaskState& s) {
    s.kind = WaitKind::None;
    s.pred = nullptr;
    s.wait = 0;  // whatever it was queued for is over
    s.running = true;
    ++depth_;
    s.leaf.resume();
    --depth_;
    s.running = false;
    if (s.finished || s.cancelled) dirty_ = true;
}

TaskState* Scheduler::FindState(uint64_t id) const {
    auto it = std::lower_bound(tasks_.begin(), tasks_.end(), id, [](auto& t, uint64_t v) { return t->id < v; });
    return it != tasks_.end() && (*it)->id == id ? it->get() : nullptr;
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
    size_t kept = 0;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i]->cancelled || tasks_[i]->finished) dead_.push_back(std::move(tasks_[i]));
        else tasks_[kept++] = std::move(tasks_[i]);
    }
    tasks_.resize(kept);
    for (auto& t : dead_) {
        ++depth_;  // destroying a frame may run destructors that stop other tasks
        t->root.destroy();
        --depth_;
        t->wait = 0;  // entries still queued for it are stale now
        t->kind = WaitKind::None;
        free_.push_back(std::move(t));
    }
    dead_.clear();
    if (dirty_) Sweep();
}

void Scheduler::TakeDue(std::vector<Entry>& heap, double now) {
    while (!heap.empty() && heap.front().wakeAt <= now) {
        std::pop_heap(heap.begin(), heap.end(), Later<Entry, Entry>);
        if (Current(heap.back())) due_.push_back(heap.back());
        heap.pop_back();
    }
}

void Scheduler::ResumeDue(uint64_t frame, double gameTime, double realTime, bool endOfFrame) {
    std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    // Records stay put while the phase runs: Sweep waits for its end.
    ++depth_;
    for (const Entry& e : due_) {
        TaskState& s = *e.state;
        if (!Current(e) || s.cancelled || s.finished) continue;
        bool ready = false;
        if (!s.running && (endOfFrame || s.frame < frame)) {
            switch (s.kind) {
                case WaitKind::Seconds: ready = gameTime + kTimeSlack >= s.wakeAt; break;
                case WaitKind::RealSeconds: ready = realTime + kTimeSlack >= s.wakeAt; break;
                case WaitKind::NextFrame: ready = true; break;
                case WaitKind::Until: ready = !s.pred || (*s.pred)(); break;
                case WaitKind::EndOfFrame: ready = endOfFrame; break;
                default: break;
            }
        }
        if (!ready) {
            // Still waiting (begun this very frame, or its condition not met): queued again
            // as the same wait, for a later frame.
            std::vector<Entry>& list = s.kind == WaitKind::Seconds       ? gameTimers_
                                       : s.kind == WaitKind::RealSeconds ? realTimers_
                                       : s.kind == WaitKind::EndOfFrame  ? endOfFrame_
                                                                         : everyFrame_;
            list.push_back(e);
            if (&list == &gameTimers_ || &list == &realTimers_) std::push_heap(list.begin(), list.end(), Later<Entry, Entry>);
            continue;
        }
        Resume(s);
    }
    --depth_;
    due_.clear();
    Sweep();
}

void Scheduler::ResumeTimed(uint64_t frame, double gameTime, double realTime) {
    // Tasks that begin a wait during this phase are queued anew and wait for the next frame.
    due_.clear();
    TakeDue(gameTimers_, gameTime + kTimeSlack);
    TakeDue(realTimers_, realTime + kTimeSlack);
    for (const Entry& e : everyFrame_)
        if (Current(e)) due_.push_back(e);
    everyFrame_.clear();
    ResumeDue(frame, gameTime, realTime, false);
}

void Scheduler::ResumeEndOfFrame() {
    due_.clear();
    for (const Entry& e : endOfFrame_)
        if (Current(e)) due_.push_back(e);
    endOfFrame_.clear();
    ResumeDue(0, 0, 0, true);
}

}  // namespace ocels
