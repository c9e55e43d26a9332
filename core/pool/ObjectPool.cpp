/*
 * Keeps a list of instances for each template and reuses the inactive ones. `GetObject` hands one
 * out or makes one, and the restoring methods all go through `TakeBack`, which resets a node and
 * puts it under the pool's own node. An instance stays in its list while it is in use, so being
 * inactive is what marks it as available. `ClearPool` destroys idle instances, and runs by itself
 * when memory becomes critical.
 */
#include "core/pool/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "core/util/Debug.h"

namespace game {

REGISTER_COMPONENT(ObjectPool);

bool ObjectPool::CreatePool(const Template* objToPool, int initialPoolSize) {
    // A template that already has a pool is refused and gets no further instances, even if
    // `GetObject` created that pool.
    if (!objToPool || Find(objToPool)) return false;
    Pool& pool = FindOrAdd(objToPool);
    for (int i = 0; i < initialPoolSize; ++i) pool.instances.emplace_back(objToPool->InstantiateInactive(node()));
    return true;
}

void ObjectPool::KeepWarm(const Template* objToPool) {
    m_keptWarm.push_back(objToPool);
}

Node& ObjectPool::GetObject(const Template* objToPool, Node& parent) {
    if (!objToPool) throw std::invalid_argument("ObjectPool::GetObject was given no template for " + parent.Path());
    std::vector<Handle<Node>>& instances = FindOrAdd(objToPool).instances;
    // Nodes can be destroyed while the pool still lists them, so dead and doomed ones are dropped
    // first. The search below relies on this when it follows each handle.
    std::erase_if(instances, [](const Handle<Node>& instance) { return !instance || instance->IsDoomed(); });

    const auto idle =
        std::ranges::find_if(instances, [](const Handle<Node>& instance) { return !instance->IsActive(); });
    Node* instance = idle == instances.end() ? nullptr : idle->Get();
    if (!instance) {
        instance = &objToPool->InstantiateInactive(node());
        instances.emplace_back(instance);
    }
    // The parent is set while the node is still inactive, so that components enabled by the next
    // line already find themselves in their new place.
    instance->SetParent(parent);
    instance->SetActive(true);
    return *instance;
}

void ObjectPool::Restore(Node& objToPool) {
    TakeBack(objToPool, Keep::Local);
}

void ObjectPool::Restore_Obj(const Template* objToPool) {
    const Pool* pool = Find(objToPool);
    if (!pool) return;
    // Runs over a copy of the handles, so the loop stays valid if taking a node back changes the
    // list. Inactive instances are taken back too, unlike in `Restore_All`.
    for (Node* instance : std::vector(pool->instances)) {
        if (instance) TakeBack(*instance, Keep::World);
    }
}

void ObjectPool::Restore_All() {
    for (std::size_t i = 0; i < objectPools.size(); ++i) {
        const Pool& pool = objectPools[i];
        // Instances of templates that carry "Board" stay where they are.
        if (pool.instances.empty() || pool.source->Carries("Board")) continue;
        for (Node* instance : std::vector(pool.instances)) {
            if (instance && instance->IsActive()) TakeBack(*instance, Keep::World);
        }
    }
}

void ObjectPool::ClearPool() {
    for (Pool& pool : objectPools) {
        if (std::ranges::count(m_keptWarm, pool.source) > 0) continue;
        std::erase_if(pool.instances, [this](const Handle<Node>& instance) {
            // Being inactive is not enough: an instance that was switched off under some other
            // parent is kept.
            const bool idle = instance && !instance->IsActive() && instance->Parent() == &node();
            if (idle) instance->Destroy();
            return idle;
        });
    }
}

int ObjectPool::InstanceCount() const {
    std::ptrdiff_t count = 0;
    // The handle's pointer serves as the test, so destroyed instances are not counted, while both
    // active and idle ones are.
    for (const Pool& pool : objectPools) count += std::ranges::count_if(pool.instances, &Handle<Node>::Get);
    return static_cast<int>(count);
}

void ObjectPool::OnFirstFrame() {
    Engine::Current().memoryUsageChanged.Subscribe(this, [this](MemoryUsage usage) { OnMemoryUsageChanged(usage); });
}

ObjectPool::Pool* ObjectPool::Find(const Template* source) {
    const auto found = std::ranges::find(objectPools, source, &Pool::source);
    return found == objectPools.end() ? nullptr : &*found;
}

ObjectPool::Pool& ObjectPool::FindOrAdd(const Template* source) {
    Pool* pool = Find(source);
    return pool ? *pool : objectPools.emplace_back(Pool{source});
}

void ObjectPool::TakeBack(Node& instance, Keep keep) {
    // Tweens end first, so that none goes on moving a node that is back in the pool.
    tween::Kill(instance);
    instance.SetActive(false);
    instance.Recycle();
    instance.SetParent(node(), keep);
    // Scale and rotation are reset after the change of parent, since keeping the world placement
    // may alter the local values.
    instance.scale = Vec2(1);
    instance.SetWorldRotation(0);
}

// Room is what is wanted here; a failure to make it is no reason to end the game.
void ObjectPool::OnMemoryUsageChanged(MemoryUsage newUsage) {
    if (newUsage != MemoryUsage::Critical) return;
    try {
        ClearPool();
        Engine::UnloadUnusedAssets();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

}  // namespace game
