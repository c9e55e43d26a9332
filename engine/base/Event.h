#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

using Action = std::function<void()>;

/// Empties `callback` and then calls what it held, if anything, so that the callee is free to store a new one.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& callback, Args&&... args) {
    if (const auto taken = std::exchange(callback, nullptr)) taken(std::forward<Args>(args)...);
}

/// A list of listeners, each tied to an object whose destruction unsubscribes it.
template <class... Args>
class Event {
public:
    void Subscribe(Handle<Object> owner, std::function<void(Args...)> call) {
        std::erase_if(m_listeners, [](const Listener& listener) { return !listener.owner; });
        m_listeners.push_back({std::move(owner), std::move(call)});
    }

    void Unsubscribe(const Object* owner) {
        std::erase_if(m_listeners, [owner](const Listener& listener) { return listener.owner.Get() == owner; });
    }

    void Clear() { m_listeners.clear(); }
    bool HasListeners() const {
        return std::ranges::any_of(m_listeners, [](const Listener& listener) { return listener.owner.Get(); });
    }

    /// Calls those who are listening now, in order; they may subscribe and unsubscribe meanwhile.
    void Raise(Args... args) const {
        for (const Listener& listener : std::vector(m_listeners)) {
            if (listener.owner) listener.call(args...);
        }
    }

private:
    struct Listener {
        Handle<Object> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> m_listeners;
};

}  // namespace engine
