#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The live components that want each of the per-frame hooks, in the order in which they became live.
class UpdateLists {
public:
    void Enlist(Component& component);

    /// Includes the components that become live meanwhile.
    void RunFirstFrames();
    void RunUpdates() { Run(m_lists[0]); }
    void RunAnimations() { Run(m_lists[1]); }
    void RunLateUpdates() { Run(m_lists[2]); }

private:
    struct List {
        Component::Hook hook;
        void (Component::*call)();
        std::vector<Handle<Component>> members;
    };

    static void Run(List& list);

    List m_lists[4]{{Component::kUpdate, &Component::Update},
                    {Component::kAnimate, &Component::Animate},
                    {Component::kLateUpdate, &Component::LateUpdate},
                    {Component::kFirstFrame, &Component::OnFirstFrame}};
};

}  // namespace engine
