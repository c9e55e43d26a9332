#pragma once

#include "core/Enums.h"
#include "editor/palette/Comp.h"

namespace game {

/// A side that a cell can be fed from, or the start of a chain, in the palette. Template key: `side`.
class DropComp final : public Comp {
public:
    DropComp() : Comp(CompType::Drop) {}

    DROP_DIR m_DropDir = DROP_DIR::U;

protected:
    void Configure(const Props& props) override;
};

}  // namespace game
