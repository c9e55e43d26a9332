/*
 * Fires the bomb's blast alone, or the ability that belongs to the pair when it is combined.
 * CheckCombine says which partners it takes and CombineBrust picks the ability for each; the
 * abilities then receive the completion callback.
 */
#include "board/pieces/special/BombItem.h"

#include "abilities/AbilityManager.h"

namespace game {

REGISTER_COMPONENT(BombItem);

namespace {

constexpr int kPairRange = 3;

}  // namespace

void BombItem::Brust(Action complete) {
    m_AbilityMgr->Ability_Bomb(m_Board, this, kRange, true, std::move(complete));
}

bool BombItem::CheckCombine(ItemType combinetype) const {
    // This relies on the order of ItemType: the kinds handled in CombineBrust must lie between
    // Butterfly and Bomb.
    return combinetype >= ItemType::Butterfly && combinetype <= ItemType::Bomb;
}

void BombItem::CombineBrust(ItemType combinetype, Action complete) {
    m_Conbinetype = combinetype;
    switch (combinetype) {
        case ItemType::Butterfly: return m_AbilityMgr->Ability_BombButterfly(std::move(complete));
        case ItemType::Line_X:
        case ItemType::Line_Y: return m_AbilityMgr->Ability_BombLine(std::move(complete));
        case ItemType::Line_C: return m_AbilityMgr->Ability_BombCross(std::move(complete));
        case ItemType::Bomb: return m_AbilityMgr->Ability_BombBomb(kPairRange, std::move(complete));
        // An unexpected kind starts no ability but still completes, so a caller waiting on the
        // callback can go on.
        default: return complete();
    }
}

void BombItem::MissionApply() {
    // Both line directions earn the same pair credit; a butterfly partner has no entry.
    Credit(MissionKind::Bomb, {{ItemType::Line_X, MissionKind::Bomb_Line},
                               {ItemType::Line_Y, MissionKind::Bomb_Line},
                               {ItemType::Line_C, MissionKind::Bomb_Cross},
                               {ItemType::Bomb, MissionKind::Bomb_Bomb}});
}

}  // namespace game
