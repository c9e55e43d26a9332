#pragma once

#include "core/Prelude.h"

namespace game {

/// On each star of the result window: hands the events of the star's animation to the window.
class ResultStarAni final : public Component {
protected:
    void OnCreate() override;
};

}  // namespace game
