#pragma once

#include "board/panels/Panel.h"

namespace game {

/// Base of the panels that refuse every hit.
class InertPanel : public Panel {
public:
    void Brust(Board* /*arroundRoot*/, HitCallback complete) override { complete(false, this); }
};

}  // namespace game
