#pragma once

#include "core/Prelude.h"

namespace game {

/// Lets a clip switch the flag "SCALE_CHK" of its own animator, by the events that are named like these operations.
class ScaleAni final : public Component {
public:
    void ScaleAnichk();
    void Scaleidlechk();

protected:
    void OnCreate() override;
};

}  // namespace game
