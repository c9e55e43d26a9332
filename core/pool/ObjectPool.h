#pragma once

#include <deque>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Engine.h"

namespace game {

/// Hands out instances of templates and takes them back, so that nothing is created or destroyed in the middle of
/// play. An instance is idle when its own active flag is off; idle instances lie below the pool's node.
class ObjectPool final : public Component, public SingleInstance<ObjectPool> {
public:
    /// Makes idle instances ahead of need. False, and nothing made, when the template is null or has a pool already.
    bool CreatePool(const Template* objToPool, int initialPoolSize);
    /// Exempts a template's instances from `ClearPool`: for those that are made in bulk when the scene starts.
    void KeepWarm(const Template* objToPool);

    /// The oldest idle instance, or else a new one, active below `parent`. The caller places it. Without a template it
    /// throws.
    Node& GetObject(const Template* objToPool, Node& parent);
    /// Null when the instance has no such component; it is handed out all the same.
    template <class T>
    T* GetObject(const Template* objToPool, Node& parent) {
        return GetObject(objToPool, parent).Get<T>();
    }

    /// Takes back any node, ending its tweens and timed calls. Returning it twice is harmless.
    void Restore(Node& objToPool);
    /// Takes back every instance of one template.
    void Restore_Obj(const Template* objToPool);
    /// Takes back everything that is handed out, except the board's cells.
    void Restore_All();
    /// Destroys the idle instances.
    void ClearPool();

    /// Idle or not.
    int InstanceCount() const;

protected:
    void OnFirstFrame() override;

private:
    struct Pool {
        const Template* source;
        std::vector<Handle<Node>> instances;  ///< In the order of their creation.
    };

    Pool* Find(const Template* source);
    Pool& FindOrAdd(const Template* source);
    void TakeBack(Node& instance, Keep keep);
    void OnMemoryUsageChanged(MemoryUsage newUsage);

    std::deque<Pool> objectPools;
    std::vector<const Template*> m_keptWarm;
};

}  // namespace game
