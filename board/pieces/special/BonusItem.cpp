/*
 * Gives bonus pieces their optional arrival spin and rising score, and passes each kind's burst to
 * its own ability.
 */
#include "board/pieces/special/BonusItem.h"

#include "abilities/AbilityManager.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MatchManager.h"

namespace game {

REGISTER_COMPONENT(BonusBombItem);
REGISTER_COMPONENT(BonusCrossItem);

namespace {

constexpr float kSpinTime = 0.4f;

}  // namespace

void BonusItem::Configure(const Props& props) {
    Item::Configure(props);
    props.Read("m_SpriteRotate", m_SpriteRotate);
}

void BonusItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    if (!m_SpriteRotate) return;
    Node& picture = m_SpriteRender->node();
    // Starting from zero lets a full turn either way end upright, whatever angle was left before.
    picture.rotation = 0;
    tween::Rotate(picture, Random::Looks().CoinFlip() ? 360 : -360, kSpinTime).SetEase(Ease::OutCubic);
}

int BonusItem::GetDestoryScore(bool /*combo*/) {
    // The count is used first and raised after: from 2, successive calls give 2, 3 and 4 times
    // DestoryScore. Each call therefore counts as one burst.
    return m_MatchMgr->BonusComboCnt++ * DestoryScore;
}

void BonusBombItem::Brust(Action complete) {
    m_AbilityMgr->Ability_BonusBomb(m_Board, std::move(complete));
}

void BonusCrossItem::Brust(Action complete) {
    m_AbilityMgr->Ability_BonusCross(m_Board, std::move(complete));
}

}  // namespace game
