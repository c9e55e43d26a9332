#pragma once

#include "core/Prelude.h"

namespace game {

/// Slides its node down from the top of its parent by the height of the top banner, while there is one.
class TopBannerClearance final : public Component {
protected:
    void OnEnable() override;
    void Update() override;

private:
    float Clearance() const;
};

}  // namespace game
