#pragma once
// Timed tasks: C++20 coroutines resumed by their scene's scheduler.
//
//   Task Blink(Light& l) {
//       while (true) { l.enabled = !l.enabled; co_await Wait(0.5f); }
//   }
//   StartCoroutine(Blink(light));
//
// A task runs at once up to its first wait. Waits are in game time unless they say
// otherwise. `co_await OtherTask()` runs the other task to its end; stopping a task
// destroys the tasks it awaits with it. Every task started from a component is tagged
// with it and dies with it (destroy, deactivation, StopCoroutine).
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ocels {

class Scheduler;
struct TaskState;

class [[nodiscard]] Task {
public:
    struct promise_type {
        TaskState* root = nullptr;
        std::coroutine_handle<promise_type> continuation;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Task frames come from a pool of reused blocks: a monster's machine starts a few
        // tasks a second, and a steady frame should not touch the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it inside the awaiting one, sharing its owner and its waits.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended task is waiting for.
enum class WaitKind : uint8_t { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until };

// Identifies one started task; stopping a finished task does nothing.
struct TaskHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

namespace detail {
void suspendOn(Task::Handle h, WaitKind kind, double seconds, std::function<bool()>* pred);
}

// co_await Wait(seconds): resumes on the first frame whose game time reaches the end.
struct Wait {
    // A constructor, not an aggregate: Wait(s) must compile where parenthesised aggregate
    // initialisation is missing (clang 14).
    Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::suspendOn(h, WaitKind::Seconds, seconds, nullptr); }
    void await_resume() const noexcept {}
};

// Like Wait, but in real time (ignores the time scale, so it runs while paused).
struct WaitRealtime {
    WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const {
        detail::suspendOn(h, WaitKind::RealSeconds, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame's task phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::suspendOn(h, WaitKind::NextFrame, 0, nullptr); }
    void await_resume() const noexcept {}
};

// co_await EndOfFrame(): resumes after this frame has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::suspendOn(h, WaitKind::EndOfFrame, 0, nullptr); }
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): checked once per frame in the task phase.
struct WaitUntil {
    WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    bool await_ready() const { return pred && pred(); }
    void await_suspend(Task::Handle h) { detail::suspendOn(h, WaitKind::Until, 0, &pred); }
    void await_resume() const noexcept {}
};

}  // namespace ocels
