#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;

/// A started routine with the routines that it is awaiting, or a timed call.
struct Task {
    enum Kind : std::uint8_t { kRoutine = 1, kTimedCall = 2 };

    Task(Component& host, Kind kind);

    void Push(Routine routine);
    void WaitFor(Wait wait);
    void Run();
    void Stop();

    Component* host;  ///< Null once the task has ended.
    Kind kind;
    Wait::Phase phase = Wait::Phase::Routines;
    std::int64_t dueFrame = 0;
    std::vector<Routine> stack;
    Action call;
    bool running = false;
    bool waiting = false;

private:
    void Unwind();
};

/// Keeps the routines and timed calls, and runs those that are due in the order in which they were started.
class Scheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    RoutineHandle Invoke(Component& host, float seconds, Action call);
    /// `kinds` is a set of `Task::Kind`.
    void StopHostedBy(Component& host, int kinds);
    void Run(Wait::Phase phase);

private:
    std::vector<std::shared_ptr<Task>> m_tasks;
};

}  // namespace engine
