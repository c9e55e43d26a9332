#pragma once

#include "match/steps/BaseStep.h"

namespace game {

class Item;

/// Opens the steps that run once for each move, and dooms the stage if a time bomb has run out.
class TimeBombStep final : public BaseStep {
public:
    void Step_Play() override;

private:
    Item* FindExpiredBomb() const;
};

}  // namespace game
