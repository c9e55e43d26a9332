#pragma once

#include "board/pieces/Item.h"

namespace game {

/// The plain coloured piece. It scores more the longer the cascade, and counts for the goal of its colour.
class NormalItem final : public Item {
public:
    int GetDestoryScore(bool combo) override;
    void Brust(Action complete) override;
    void MissionApply() override;
};

}  // namespace game
