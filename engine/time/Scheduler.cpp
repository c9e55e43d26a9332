/*
 * Runs coroutines and delayed calls on behalf of components. A started routine runs at once up to
 * its first wait, after which `Scheduler::Run` resumes it when its phase and frame come. Awaiting
 * a child pushes it on the task's stack, and the parent goes on once the child is done. A null
 * host marks a task as ended; the list drops such tasks in the end-of-frame phase.
 */
#include "engine/time/Scheduler.h"

#include "engine/scene/Component.h"

namespace engine {

Task::Task(Component& host, Kind kind) : host(&host), kind(kind) {
    ++host.m_taskCount;
}

void Task::Push(Routine routine) {
    routine.m_frame.promise().task = this;
    stack.push_back(std::move(routine));
}

void Task::WaitFor(Wait wait) {
    phase = wait.phase;
    dueFrame = Time::Frame() + wait.frames;
    waiting = true;
}

void Task::Run() {
    if (kind == kTimedCall) {
        // Taken out first, because `Stop` clears `call`.
        Action due = std::exchange(call, nullptr);
        Stop();
        return CallOnce(due);
    }
    running = true;
    waiting = false;
    while (host && !waiting && !stack.empty()) {
        // The handle is copied, since a push during the resumption may move the stack's elements.
        const Routine::Frame frame = stack.back().m_frame;
        frame.resume();
        if (frame.done()) stack.pop_back();
    }
    running = false;
    if (!host || stack.empty()) Stop();
}

void Task::Stop() {
    if (Component* former = std::exchange(host, nullptr)) --former->m_taskCount;
    // A routine that is stopped from within still stands on its frames; `Run` comes back for them.
    if (!running) Unwind();
}

void Task::Unwind() {
    call = nullptr;
    // Innermost first: a child's frame may refer to locals of the routine that awaits it.
    while (!stack.empty()) {
        const Routine innermost = std::move(stack.back());
        stack.pop_back();
    }
}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
    const auto task = m_tasks.emplace_back(std::make_shared<Task>(host, Task::kRoutine));
    task->Push(std::move(routine));
    task->Run();
    return RoutineHandle(task);
}

RoutineHandle Scheduler::Invoke(Component& host, float seconds, Action call) {
    const auto& task = m_tasks.emplace_back(std::make_shared<Task>(host, Task::kTimedCall));
    task->call = std::move(call);
    task->WaitFor(Seconds(seconds));
    return RoutineHandle(task);
}

void Scheduler::StopHostedBy(Component& host, int kinds) {
    for (std::size_t i = m_tasks.size(); i > 0 && host.m_taskCount > 0; --i) {
        Task& task = *m_tasks[i - 1];
        if (task.host == &host && (task.kind & kinds)) task.Stop();
    }
}

void Scheduler::Run(Wait::Phase phase) {
    const std::int64_t now = Time::Frame();
    // The count is fixed beforehand, so tasks started during this run are not visited by it.
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        Task& task = *m_tasks[i];
        if (task.host && task.phase == phase && task.dueFrame <= now) task.Run();
    }
    if (phase == Wait::Phase::EndOfFrame) std::erase_if(m_tasks, [](const auto& task) { return !task->host; });
}

}  // namespace engine
