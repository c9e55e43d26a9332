#pragma once

#include <vector>

#include "board/pieces/special/SpecialItem.h"

namespace game {

/// Hit, or swapped with any piece at all, it sends out spirits that turn plain pieces into bombs.
class GhostItem final : public SpecialItem {
public:
    /// Where spirits leave it: the children of its node "exits". Without that node they leave from the piece itself.
    std::vector<Node*> m_startPos;

    void Brust(Action complete) override;
    bool CheckCombine(ItemType /*combinetype*/) const override { return true; }
    void CombineBrust(ItemType combinetype, Action complete) override;
    void OnClickAnimation() override;

    void PlayBrust();
    /// Fidgets every few seconds, for as long as the piece is in play.
    Routine Co_Idle();

protected:
    void OnCreate() override;
};

}  // namespace game
