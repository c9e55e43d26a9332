/*
 * Keeps a list of component handles for each hook and calls the hook on members that are live and
 * still want it. The bits in `m_listed` stop a component from entering a list twice. Members that
 * drop out stay in place until their list is run.
 */
#include "engine/scene/UpdateLists.h"

namespace engine {

void UpdateLists::Enlist(Component& component) {
    for (List& list : m_lists) {
        if (!(component.m_updates & list.hook) || (component.m_listed & list.hook)) continue;
        component.m_listed |= list.hook;
        list.members.emplace_back(component);
    }
}

void UpdateLists::RunFirstFrames() {
    List& list = m_lists[3];
    // Goes by index and rereads the size, since a hook may enlist more components.
    for (std::size_t i = 0; i < list.members.size(); ++i) {
        Component* component = list.members[i];
        if (!component) continue;
        component->m_listed &= ~list.hook;
        // One that is not live keeps its bit in `m_updates`, so it can be enlisted again.
        if (!component->m_live) continue;
        component->m_updates &= ~list.hook;
        component->OnFirstFrame();
    }
    list.members.clear();
}

void UpdateLists::Run(List& list) {
    const auto isDue = [&list](const Component* component) {
        return component && component->m_live && (component->m_updates & list.hook);
    };
    // Clips and particles do not wait for a first frame, or they would stand still for one.
    const int blocker = list.hook == Component::kAnimate ? 0 : Component::kFirstFrame;

    bool anyIdle = false;
    // The count is fixed first, so components enlisted by a hook wait for the next run.
    for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component* component = list.members[i];
        if (!isDue(component)) {
            anyIdle = true;
        } else if (!(component->m_updates & blocker)) {
            (component->*list.call)();
        }
    }
    if (!anyIdle) return;

    std::erase_if(list.members, [&](const Handle<Component>& member) {
        if (isDue(member)) return false;
        if (member) member->m_listed &= ~list.hook;
        return true;
    });
}

}  // namespace engine
