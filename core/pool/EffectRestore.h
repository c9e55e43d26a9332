#pragma once

#include "core/pool/BaseRestore.h"

namespace game {

/// Returns its node to the pool a fixed time after it is shown. Template key: `RestoreTime`.
class EffectRestore final : public BaseRestore {
public:
    float RestoreTime = 1;

protected:
    void Configure(const Props& props) override;
    void OnEnable() override;
};

}  // namespace game
