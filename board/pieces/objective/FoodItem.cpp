/*
 * Shows a treat with its highlight and pulse, plays the half second in which it is taken, and
 * credits the goal that belongs to its type.
 */
#include "board/pieces/objective/FoodItem.h"

#include "abilities/effects/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MissionManager.h"
#include "screens/widgets/loops/ScaleLoop.h"

namespace game {

REGISTER_COMPONENT(FoodItem);

namespace {

constexpr float kTakeTime = 0.5f;
constexpr float kTakeDepth = -2;  ///< In front of the arrival mark.

}  // namespace

void FoodItem::OnCreate() {
    Item::OnCreate();
    m_Effect = node().FindChild("highlight");
}

void FoodItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    // `Co_Take` switched it off in the piece's last use.
    if (m_Effect) m_Effect->SetActive(true);
    if (auto* pulse = node().GetInChildren<ScaleLoop>()) {
        pulse->ResetToBeginning();
        pulse->PlayForward();
    }
}

Routine FoodItem::Co_Take(Action complete) {
    if (m_Effect) m_Effect->SetActive(false);
    m_SpriteRender->node().position.z = kTakeDepth;
    // The piece must stay enabled through this wait: `OnDisable` stops its routines, and
    // `complete` would not be called.
    co_await Seconds(kTakeTime);
    SoundManager::Instance()->PlayEffect("food_down");
    complete();
}

void FoodItem::MissionApply() {
    if (!ClaimCredit()) return;
    m_EffectMgr->BonusItemChangeEffect(node().WorldPosition());
    if (m_ItemType < ItemType::Misson_Food1 || m_ItemType > ItemType::Misson_Food6) return;

    // A type two past `Misson_Food1` gives 2, and so the goal two past `StrawberryCake`. Both
    // enums must therefore list the treats in the same order without gaps.
    const int number = static_cast<int>(m_ItemType) - static_cast<int>(ItemType::Misson_Food1);
    const auto kind = static_cast<MissionKind>(static_cast<int>(MissionKind::StrawberryCake) + number);
    MissionManager::Instance()->MissionApply(node(), MissionType::Food, kind);
}

}  // namespace game
