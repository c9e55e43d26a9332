#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

struct Task;

/// What a routine is waiting for. `co_await` the result of one of the functions below.
struct Wait {
    enum class Phase : std::uint8_t { FixedStep, Routines, EndOfFrame };

    Phase phase = Phase::Routines;
    std::int64_t frames = 1;
};

inline Wait Seconds(float seconds) {
    return {Wait::Phase::Routines, Time::FramesFor(seconds)};
}
inline Wait NextFrame() {
    return {Wait::Phase::Routines, 1};
}
inline Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame, 0};
}
inline Wait FixedStep() {
    return {Wait::Phase::FixedStep, 1};
}

/// Work that spans frames, written as a coroutine. Nothing runs until it is given to `Component::StartRoutine`, or
/// awaited by another routine, whose host and fate it then shares.
///
/// A routine takes its parameters by value and is never a capturing lambda. A lambda that captures by value is given
/// a name before the `co_await` that uses it: GCC 12 destroys such a temporary twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Suspension {
        Task& task;
        Wait wait;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };

    struct Call {
        Task& task;
        Routine& child;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Task* task = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        Suspension await_transform(Wait wait) const { return {*task, wait}; }
        Call await_transform(Routine&& child) const { return {*task, child}; }
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

private:
    friend struct Task;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Goes on as soon as `condition` holds, at once if it already does; asks once a frame. Capture by reference.
template <class Condition>
Routine Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: the routine outlives the wait");
    while (!condition()) co_await NextFrame();
}

/// A started routine or a timed call. Keeping the handle is optional; an empty one is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself carries on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Task> m_task;
};

/// Waits for a routine that has a host of its own.
Routine Finished(RoutineHandle routine);

}  // namespace engine
