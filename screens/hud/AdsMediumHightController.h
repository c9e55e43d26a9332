#pragma once

#include "core/Prelude.h"

namespace game {

/// Stands its node on the bottom banner while there is one, and in the middle of the screen otherwise.
///
/// Template keys: `heightHalf`, from the node's origin down to its lower edge, and `offset`, the gap to leave.
class AdsMediumHightController final : public Component {
protected:
    void Configure(const Props& props) override;
    void OnEnable() override;
    void Update() override;

private:
    float heightHalf = 0;
    float offset = 0;
    float defult = 0;  ///< The banner's height when last seen.
};

}  // namespace game
