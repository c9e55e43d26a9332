/*
 * Answers a hit at once and leaves the catching to a coroutine. Co_Catch drops the feeder's piece
 * into the cell, waits for it to land, replaces it with a line piece in the ring's colour and then
 * removes the ring.
 */
#include "board/panels/blockers/RingPanel.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"

namespace game {

REGISTER_COMPONENT(RingPanel);

void RingPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetColorSprite(def);
}

void RingPanel::SetColorSprite(int def) {
    m_Color = static_cast<ColorType>(def);
    // Rnd is settled here, so that the sprite and the later line piece share one colour.
    if (m_Color == ColorType::Rnd) m_Color = MatchManager::Instance()->GetRandomColor();
    SetSprite(static_cast<int>(m_Color));
}

void RingPanel::Brust(Board* arroundRoot, HitCallback complete) {
    StartRoutine(Co_Catch(arroundRoot));
    complete(true, this);
}

Routine RingPanel::Co_Catch(Board* feeder) {
    Board& cell = *m_Board;
    cell.IsItemBrusting = true;
    if (feeder) cell.ItemDrop(feeder, false);
    while (cell.IsDropAnim) co_await NextFrame();

    EffectManager::Instance()->ItemChangeEffect(cell.GetBoardPos());
    SoundManager::Instance()->PlayEffect("tm");
    cell.GenItem(Random::Rules().CoinFlip() ? ItemType::Line_X : ItemType::Line_Y, m_Color);
    MatchManager::Instance()->ScoreTextShow(DestoryScore, &cell, static_cast<int>(m_Color));
    cell.IsMatchingCheck = true;
    cell.IsItemBrusting = false;
    // Comes last, because the coroutine still reads the ring's colour and score above.
    cell.PanelDestroy(this);
}

}  // namespace game
