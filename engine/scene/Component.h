#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/time/Routine.h"

namespace engine {

class Node;
class Props;

/// A behaviour or a look attached to a node. The engine drives it through the protected hooks.
class Component : public Object {
public:
    /// Lets the walks that visit every node find the components that they care about without a cast.
    enum class Role : std::uint8_t { Other, Graphic, Collider, Canvas, ClipRect };

    explicit Component(Role role = Role::Other) : role(role) {}

    const Role role;

    Node& node() const { return *m_node; }

    bool IsEnabled() const { return m_enabled; }
    /// Disabling stops updates and drawing, but not routines.
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return m_live; }

    /// Runs the routine's first step at once. Does nothing on an inactive node; deactivation ends the routine.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls back after a delay, also on an inactive node. Recycling or destroying the node cancels the call.
    RoutineHandle Invoke(float seconds, Action call);
    void CancelInvokes();

protected:
    /// Reads the component's entry in its template. Its own node is complete by now, but no hook has run.
    virtual void Configure(const Props&) {}
    /// Once, active or not: parents before children, and all before the first `OnEnable` of the same tree.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    virtual void Update() { m_updates &= ~kUpdate; }
    /// The clips' turn, after routines and tweens.
    virtual void Animate() { m_updates &= ~kAnimate; }
    virtual void LateUpdate() { m_updates &= ~kLateUpdate; }
    /// `Node::CancelWork` has reached this component: forget stored completions and counts of running work.
    virtual void OnWorkCancelled() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class Node;
    friend class Scheduler;
    friend class Template;
    friend class UpdateLists;
    friend struct Task;

    /// The per-frame hooks. One that is not overridden strikes itself out on its first call.
    enum Hook : std::uint8_t { kUpdate = 1, kAnimate = 2, kLateUpdate = 4, kFirstFrame = 8 };

    /// Runs the enable or disable hook if the component's state calls for it.
    void Refresh();

    Node* m_node = nullptr;
    int m_taskCount = 0;
    std::uint8_t m_updates = kUpdate | kAnimate | kLateUpdate | kFirstFrame;
    std::uint8_t m_listed = 0;
    bool m_enabled = true;
    bool m_ready = false;
    bool m_live = false;
};

}  // namespace engine
