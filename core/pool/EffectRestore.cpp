/*
 * Starts the inherited return with a delay from the template, afresh at each enabling.
 */
#include "core/pool/EffectRestore.h"

namespace game {

REGISTER_COMPONENT(EffectRestore);

void EffectRestore::Configure(const Props& props) {
    props.Read("RestoreTime", RestoreTime);
}

void EffectRestore::OnEnable() {
    Invoke(RestoreTime, [this] { Restore(); });
}

}  // namespace game
