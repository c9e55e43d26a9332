/*
 * Passes its node to `ObjectPool`, either directly or through a delayed call that first cancels
 * earlier ones.
 */
#include "core/pool/BaseRestore.h"

#include "core/pool/ObjectPool.h"

namespace game {

REGISTER_COMPONENT(BaseRestore);

void BaseRestore::Restore() {
    ObjectPool::Instance()->Restore(node());
}

void BaseRestore::SetRestoreTime(float time) {
    CancelInvokes();
    Invoke(time, [this] { Restore(); });
}

}  // namespace game
