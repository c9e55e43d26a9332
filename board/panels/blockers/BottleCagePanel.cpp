#include "board/panels/blockers/BottleCagePanel.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "board/pieces/Toss.h"
#include "board/pieces/objective/KeyItem.h"
#include "match/MatchManager.h"

namespace game {

REGISTER_COMPONENT(BottleCagePanel);

namespace {

constexpr FloatRange kKeyHeight{2, 3};
constexpr float kKeyEndScale = 0.5f;
constexpr float kKeyRestoreTime = 1;

void TurnKeysPlain() {
    for (Board* cell : MatchManager::Instance()->m_ListBoard) {
        // A key that is already bursting has gone, as far as the player can tell.
        if (!dynamic_cast<KeyItem*>(cell->m_item) || cell->IsItemBrusting) continue;
        cell->GenItem(ItemType::Normal, cell->m_item->m_Color);
        cell->IsMatchingCheck = true;
        EffectManager::Instance()->ItemChangeEffect(cell->GetBoardPos());
    }
}

}  // namespace

BottleCagePanel::BottleCagePanel()
    : LayeredPanel(
          {.effect = &EffectManager::BottleEffect, .sound = "bottle_destroy", .goalKind = MissionKind::Bottle}) {}

void BottleCagePanel::BottleBrust(KeyItem* key) {
    StartRoutine(Co_BottleBrust(key->m_Color, key->m_Board));
}

Routine BottleCagePanel::Co_BottleBrust(ColorType color, Board* keyCell) {
    ++m_Board->PanelBrustingCount;
    Item* key = keyCell->CreateItem(ItemType::Key, color);
    key->node().position += kTossLift;
    const Tween flight = Toss(*key, {.target = m_Board->GetBoardPos() + kTossLift,
                                     .height = kKeyHeight.Draw(Random::Looks()),
                                     .endScale = kKeyEndScale});
    // The flight clears up after itself: another key may open the cage first, and so end this routine.
    flight.OnComplete([key] { key->ReStore(kKeyRestoreTime); });
    co_await Finished(flight);

    LoseLayer();
    MatchManager::Instance()->ScoreTextShow(DestoryScore, m_Board, static_cast<int>(ColorType::None));
    MissionApply();
    --m_Board->PanelBrustingCount;
    if (Defence <= 0) Open();
}

void BottleCagePanel::Open() {
    m_Board->IsMatchingCheck = true;
    std::erase(*Board::ListBottlePanel, this);
    if (Board::ListBottlePanel->empty()) TurnKeysPlain();
    m_Board->PanelBrustingCount = 0;  // Keys that are still on their way will never be counted off.
    m_Board->PanelDestroy(this);
}

}  // namespace game
