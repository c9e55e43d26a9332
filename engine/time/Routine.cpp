#include "engine/time/Routine.h"

#include "engine/time/Scheduler.h"

namespace engine {

void Routine::Suspension::await_suspend(std::coroutine_handle<>) const {
    // The analyser does not follow a coroutine's frame, where the scheduler sets the task before the first resumption.
    task.WaitFor(wait);  // NOLINT(clang-analyzer-core.CallAndMessage)
}

void Routine::Call::await_suspend(std::coroutine_handle<>) const {
    task.Push(std::move(child));
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && task->host;
}

void RoutineHandle::Stop() const {
    if (const auto task = m_task.lock()) task->Stop();
}

Routine Finished(RoutineHandle routine) {
    while (routine.IsRunning()) co_await NextFrame();
}

}  // namespace engine
