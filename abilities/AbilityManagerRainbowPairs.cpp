/*
 * Plays the swaps of a rainbow with a special piece or with another rainbow. For a special piece,
 * chains of bolts turn the pieces of one colour into that kind, after which they burst one by one
 * while the partner fires from the centre. For two rainbows, a combined animation and a flash lead
 * into a blast of rings over the board. Each of the two main coroutines copies the swapped pair
 * before its first wait and works from that copy, and holds `SpecialEffect` until its last step.
 */
#include <memory>

#include "abilities/AbilityManager.h"
#include "abilities/Hits.h"
#include "abilities/Shares.h"
#include "abilities/SwappedPair.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "board/pieces/special/BombItem.h"
#include "board/pieces/special/RainbowItem.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"

namespace game {
namespace {

constexpr float kPairChargeTime = 0.4f;
constexpr int kHopsPerChain = 10;
constexpr int kMostChains = 5;
constexpr float kHopTime = 0.4f;
constexpr float kHopRange = 0.4f;
// Longer than kHopTime, so bolts still flying when the chains end can land before the bursts
// begin.
constexpr float kSuspenseTime = 0.7f;
constexpr float kBurstSpacing = 0.05f;
// The same 0.3 s as the shrink in EndRainBowEffect, which releases the partner at its end; the two
// belong together.
constexpr float kPairShrinkTime = 0.3f;

constexpr float kPairScale = 3;
constexpr float kPairGrowTime = 1;
constexpr float kPairFlashTime = 0.3f;
constexpr float kPairShake = 0.3f;
constexpr float kPairBurstTime = 0.1f;
constexpr int kWholeBoard = MatchDefine::MaxX - 1;

}  // namespace

void AbilityManager::Ability_RainbowButterfly(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Butterfly, std::move(complete)));
}

void AbilityManager::Ability_RainbowLine(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_X, std::move(complete)));
}

void AbilityManager::Ability_RainbowCross(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_C, std::move(complete)));
}

void AbilityManager::Ability_RainbowBomb(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Bomb, std::move(complete)));
}

/// `Line_X` stands for lines of either direction.
Routine AbilityManager::Co_Ability_RainBowChangeItem(Board* board, ItemType type, Action complete) {
    const SwappedPair pair;
    const SwappedPair::Half& partner = pair.PartnerOf(board);
    m_MatchMgr->SpecialEffect = true;
    SoundManager::Instance()->PlayEffect("line_ready");
    StartRainBowEffect(board->m_item);
    co_await Seconds(kPairChargeTime);

    // The partner's cell is left out, because ReleasePartner deals with it separately.
    BoardList targets = CellsToChange(ColorToChange(partner.color), type, partner.cell);
    ShuffleList(targets);
    std::vector<RoutineHandle> chains;
    // Twenty-five targets give 2.5, rounded to 2 chains of 12 and 13 hops; sixty are held to 5
    // chains of 12.
    for (const BoardList& hops : CutIntoShares(targets, kHopsPerChain, kMostChains)) {
        chains.push_back(StartRoutine(RainbowChangeEffectVisit(hops, pair.Centre(), type)));
    }
    for (const RoutineHandle& chain : chains) co_await Finished(chain);

    // Cells, not pieces: the last bolts are still in the air, and will replace the pieces that they strike.
    std::erase_if(targets, [](const Board* cell) { return !cell->m_item; });
    co_await Seconds(kSuspenseTime);

    Action release;
    if (partner.piece.Live() && !partner.cell->IsItemBrusting) {
        // Claims the partner until the rainbow has shrunk. The callback copies the two pointers,
        // as `pair` dies with this routine and may be gone by then.
        partner.cell->IsItemBrusting = partner.cell->IsDropAnim = true;
        release = [this, cell = partner.cell, centre = pair.Centre()] { ReleasePartner(cell, centre); };
    }
    EndRainBowEffect(board->m_item, release);
    // The first bursts after 0.05 s and the tenth after 0.5 s, so a long list is still bursting
    // when `complete` is called.
    for (std::size_t i = 0; i < targets.size(); ++i) HitTarget(*targets[i], kBurstSpacing * static_cast<float>(i + 1));
    co_await Seconds(kPairShrinkTime);

    CallOnce(complete);
    m_MatchMgr->SpecialEffect = false;
}

/// A colourless partner leaves it to chance, with each colour weighted by its plain pieces.
ColorType AbilityManager::ColorToChange(ColorType partnerColor) const {
    if (!m_MatchMgr->IsSpecialItemEx) return partnerColor;
    std::vector<ColorType> colors;
    for (const Board* cell : m_MatchMgr->m_ListBoard) {
        const bool counts = Holds(*cell, ItemType::Normal) && !cell->IsItemBrusting;
        // One entry per piece gives the weights: with six red and three blue pieces, red is picked
        // two times in three. If no plain coloured piece is free, the partner's colour stands.
        if (counts && ColorIn(*cell) != ColorType::None) colors.push_back(ColorIn(*cell));
    }
    return colors.empty() ? partnerColor : Random::Rules().Pick(colors);
}

BoardList AbilityManager::CellsToChange(ColorType color, ItemType type, const Board* partner) const {
    BoardList cells;
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        // Pieces that are already of the wanted kind are taken too, so they get a bolt and burst
        // with the rest.
        const bool sameKind = Holds(*cell, type) || (type == ItemType::Line_X && Holds(*cell, ItemType::Line_Y));
        if (!sameKind && !Holds(*cell, ItemType::Normal)) continue;
        if (cell != partner && !cell->IsItemBrusting && ShowsColor(*cell, color)) cells.push_back(cell);
    }
    return cells;
}

/// Hops from cell to cell. Half the time it hurries on without waiting for its bolt, and any bolt that lands ends a
/// wait.
Routine AbilityManager::RainbowChangeEffectVisit(BoardList targetBoards, Board* startBoard, ItemType type) {
    // Shared, because the callback of the last bolt may run after this routine has ended.
    const auto inFlight = std::make_shared<bool>();
    Board* from = startBoard;
    for (Board* cell : targetBoards) {
        const Action arrive = [inFlight, cell, type, startBoard] {
            *inFlight = false;
            RainbowChangeEffectArrived(*cell, type, startBoard->IsJamBoard);
        };
        m_EffectMgr->GetRainbowConvertEffect()->SetInfo(from->node(), cell->node(), kHopTime, kHopRange,
                                                        EffectOptions::Play_WorldModule, arrive);
        SoundManager::Instance()->PlayEffect("lightning");
        from = cell;

        *inFlight = !Random::Rules().CoinFlip();
        // The body runs before the test, so even a hurried hop waits one frame.
        do {
            co_await NextFrame();
        } while (*inFlight);
    }
}

void AbilityManager::RainbowChangeEffectArrived(Board& targetBoard, ItemType type, bool jam) {
    // The bolt was in the air for 0.4 s, in which the cell may have emptied or been claimed by
    // something else.
    if (!targetBoard.m_item || targetBoard.IsItemBrusting) return;
    const ItemType kind = type == ItemType::Line_X && Random::Rules().CoinFlip() ? ItemType::Line_Y : type;
    targetBoard.GenItem(kind, targetBoard.m_item->m_Color, false, false, true);
    if (jam) targetBoard.JamPanelCreate();
}

/// The partner fires from where the two pieces met. It has no burst of its own, so it neither scores nor counts.
void AbilityManager::ReleasePartner(Board* partner, Board* centre) {
    const Action remove = [partner] {
        partner->IsItemBrusting = false;
        partner->ItemDestroy();
    };
    HitForCombo(*partner);

    Item* item = partner->m_item;
    // The bomb gets `remove` as its completion callback, while the other kinds are removed here at
    // once.
    if (Holds(*partner, ItemType::Bomb)) return Ability_Bomb(centre, item, BombItem::kRange, true, remove);
    if (Holds(*partner, ItemType::Butterfly)) Ability_Butterfly(centre, item->m_Color, ItemType::None, ColorType::None);
    if (item) FireLine(item->m_ItemType, centre, item->m_Color);
    remove();
}

void AbilityManager::Ability_RainbowRainbow(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainbowRainbow(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainbowRainbow(Board* board, Action complete) {
    const SwappedPair pair;
    const SwappedPair::Half& partner = pair.PartnerOf(board);
    // `board` must hold a rainbow when the routine starts.
    const Handle<RainbowItem> rainbow = &board->m_item->node().Require<RainbowItem>();
    m_MatchMgr->SpecialEffect = true;
    SoundManager::Instance()->PlayEffect("ch_2");

    tween::Scale(rainbow->node(), kPairScale, kPairGrowTime).SetEase(Ease::OutBack);
    // If CombineAni returns 1.5, the wait is 1 s and leaves 0.5 s for the flash; at 0.5 or below
    // there is no wait at all.
    const float windUp = rainbow->CombineAni() - kWarningTime;
    rainbow->PlayCombineEffect();
    partner.piece->node().scale = Vec2(0);
    if (windUp > 0) co_await Seconds(windUp);

    m_EffectMgr->SignEffect(pair.a.Sprite(), kWarningTime, 1);
    m_EffectMgr->SignEffect(pair.b.Sprite(), kWarningTime, 1);
    if (rainbow.Live()) rainbow->StopCombineEffect();
    co_await Seconds(kPairFlashTime);

    Shake(kPairShake);
    SoundManager::Instance()->PlayEffect("bomb");
    m_EffectMgr->RainbowBigBrustEffect(partner.cell->GetBoardPos());
    co_await Seconds(kPairBurstTime);

    m_EffectMgr->SmokeEffect(partner.cell->GetBoardPos());
    // Called ahead of the blast here, whereas `SpecialEffect` is held until the blast is over.
    CallOnce(complete);
    pair.Consume();
    co_await Co_Blast(pair.Centre(), RingsAround(*pair.Centre(), kWholeBoard));
    m_MatchMgr->SpecialEffect = false;
}

}  // namespace game
