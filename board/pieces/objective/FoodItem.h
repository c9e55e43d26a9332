#pragma once

#include "board/pieces/CountedItem.h"

namespace game {

/// One of the six treats. No blast harms it; it counts when it has fallen to an arrival mark.
class FoodItem final : public CountedItem<FoodItem> {
public:
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action complete) override { complete(); }
    void Take(Action complete) override { StartRoutine(Co_Take(std::move(complete))); }
    void MissionApply() override;

protected:
    void OnCreate() override;

private:
    Routine Co_Take(Action complete);

    Node* m_Effect = nullptr;  ///< The highlight, if the template has one.
};

}  // namespace game
