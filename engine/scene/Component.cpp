/*
 * Connects a component to the engine's scheduler and works out when it goes live or stops being
 * so.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/UpdateLists.h"
#include "engine/time/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An empty handle tells the caller that nothing was started.
    if (!m_node->IsActiveInHierarchy()) return {};
    return Engine::Current().scheduler().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Engine::Current().scheduler().StopHostedBy(*this, Task::kRoutine);
}

RoutineHandle Component::Invoke(float seconds, Action call) {
    return Engine::Current().scheduler().Invoke(*this, seconds, std::move(call));
}

void Component::CancelInvokes() {
    Engine::Current().scheduler().StopHostedBy(*this, Task::kTimedCall);
}

void Component::Refresh() {
    const bool live = m_ready && m_enabled && m_node->IsActiveInHierarchy();
    if (live == m_live) return;
    // Stored before the hook runs, so a hook that calls `SetEnabled` compares against the new
    // state instead of repeating this change.
    m_live = live;
    if (!live) return OnDisable();
    Engine::Current().m_updates->Enlist(*this);
    OnEnable();
}

}  // namespace engine
