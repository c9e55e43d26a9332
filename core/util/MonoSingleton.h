#pragma once

#include <mutex>

#include "core/util/Debug.h"
#include "core/util/Singleton.h"

namespace game {

/// Base of a component that is made on first use and then kept across scenes, until the application quits.
template <class T>
class MonoSingleton : public Component {
public:
    /// Null once the instance has been destroyed.
    static T* Instance() {
        if (*applicationIsQuitting) {
            Debug::LogWarning("[Singleton] Instance '" + TypeName<T>() +
                              "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        const std::scoped_lock guard(_lock);
        if (!_instance) _instance = FindOrCreate();
        return _instance;
    }

protected:
    void OnDestroy() override { *applicationIsQuitting = true; }

private:
    static T* FindOrCreate() {
        const std::vector<T*> found = Engine::Current().Root().GetAllInChildren<T>();
        if (found.empty()) {
            Node& holder = Engine::Current().PersistentRoot().AddChild("(singleton) " + TypeName<T>());
            Debug::Log("[Singleton] An instance of " + TypeName<T>() + " was needed, so '" + holder.name +
                       "' was made.");
            return &holder.Add<T>();
        }
        if (found.size() > 1) {
            Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        } else {
            Debug::Log("[Singleton] Using instance already created: " + found.front()->node().name);
        }
        return found.front();
    }

    static inline Handle<T> _instance;
    static inline std::recursive_mutex _lock;  // The new instance's hooks may ask for it.
    static inline PerEngine<bool> applicationIsQuitting;
};

}  // namespace game
