/*
 * Plays out the abilities of three blockers: a cake that blasts the board in growing rings, a
 * jelly-mon that lands with a blast, and a ghost that turns plain pieces into bombs. The public
 * methods start a routine each, and the ghost's also settles beforehand what becomes of its swap
 * partner. Each ability holds the match manager's SpecialEffect flag from its start until its
 * routine has finished. The cake also counts as a sweep, because its rings are spread over time.
 */
#include "abilities/AbilityManager.h"
#include "abilities/Hits.h"
#include "abilities/SwappedPair.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/GhostEffect.h"
#include "board/panels/blockers/CakePanel.h"
#include "board/pieces/special/GhostItem.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"

namespace game {
namespace {

// Leads from the top left quarter to the corner that all four quarters share: half a cell right
// and, as y grows upwards, half a cell down.
constexpr Vec3 kCakeCentre{MatchDefine::BoardWidth / 2, -MatchDefine::BoardHeight / 2, 0};
constexpr float kCakeBlastDelay = 0.3f;
constexpr int kCakeRange = MatchDefine::MaxX - 2;
constexpr float kCakeRingInterval = 0.15f;

constexpr float kGhostScale = 2.5f;
constexpr float kGhostScaleTime = 0.3f;
constexpr float kGhostRiseWait = 0.4f;
constexpr int kSpirits = 3;
constexpr float kSpiritSpacing = 0.2f;
constexpr float kSpiritArrivalWait = 0.8f;
constexpr float kGhostBombFuse = 0.3f;
constexpr float kGhostJamDelay = 0.4f;

// Relies on the order of ItemType: any kind declared between Butterfly and Rainbow counts as
// having an ability. Ghost lies outside that range and is tested by itself.
bool HasAbility(ItemType kind) {
    return (kind >= ItemType::Butterfly && kind <= ItemType::Rainbow) || kind == ItemType::Ghost;
}

}  // namespace

void AbilityManager::Ability_CakePanel(Board* board, Action complete) {
    StartRoutine(Co_Ability_CakePanel(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CakePanel(Board* board, Action complete) {
    m_MatchMgr->SpecialEffect = true;
    ++m_sweeps;
    for (const Board* cell : board->GetBoardAround2X2(0, false)) {
        if (const auto* quarter = cell->GetPanel<CakePanel>()) {
            m_EffectMgr->SignEffect(quarter->m_SpriteRender, kWarningTime, 1);
        }
    }
    co_await Seconds(kWarningTime);
    m_EffectMgr->BombBigEffect(board->GetBoardPos() + kCakeCentre);
    co_await Seconds(kCakeBlastDelay);

    SoundManager::Instance()->PlayEffect("bomb");
    CallOnce(complete);
    *CakePanel::CakePanelAbility = true;
    for (int radius = 1; radius <= kCakeRange; ++radius) {
        for (Board* cell : board->GetBoardAround2X2(radius, true)) {
            // Cells that belong to a cake are passed over, so the rings do not hit other cakes.
            if (!cell->IsCakeBoard) HitFrom(*board, *cell);
        }
        co_await Seconds(kCakeRingInterval);
    }
    *CakePanel::CakePanelAbility = false;
    --m_sweeps;
    m_MatchMgr->SpecialEffect = false;
}

void AbilityManager::Ability_JellyMon(Board* board, int range, Action complete) {
    StartRoutine(Co_Ability_JellyMon(board, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_JellyMon(Board* board, int range, Action complete) {
    m_MatchMgr->SpecialEffect = true;
    m_EffectMgr->SmokeEffect(board->GetBoardPos());
    Shake(kShakePower);
    SoundManager::Instance()->PlayEffect("bomb");

    // A piece that would leave something behind is replaced outright. Any other bursts, keeping its cell reserved.
    const bool replaces = board->IsItemHaveNextItem();
    if (replaces) {
        CallOnce(complete);
    } else {
        // Has to be set before the hit, so that the reservation stands when the piece begins to
        // burst.
        board->m_NextItemType = ItemType::JellyMon;
        Hit(*board);
    }
    // All rings strike in the same frame, unlike the waves of Co_Blast, so there is no sweep to
    // count.
    for (const BoardList& ring : RingsAround(*board, range)) {
        for (Board* cell : ring) HitFrom(*board, *cell);
    }
    if (!replaces) {
        // The jelly-mon may only enter the cell once the old piece has finished bursting.
        co_await Until([&] { return !board->IsItemBrusting; });
        board->m_NextItemType = ItemType::None;  // A piece that could not burst has not used the reservation.
        CallOnce(complete);
    }
    ResumeMatching();
    m_MatchMgr->SpecialEffect = false;
}

void AbilityManager::Ability_Ghost(Board* board, Action complete, bool iscombine) {
    m_MatchMgr->SpecialEffect = true;
    Board* waiting = nullptr;
    bool jam = board->IsJamBoard;
    if (iscombine) {
        // Reads the swapped pieces now, while they are still the ones that set off the ghost.
        const SwappedPair pair;
        const SwappedPair::Half& partner = pair.PartnerOf(board);
        jam = pair.Centre()->IsJamBoard;
        // A partner with an ability is kept for the end, when the ghost has gone. Any other is hit
        // at once.
        if (HasAbility(partner.kind)) {
            waiting = partner.cell;
        } else {
            // A dragged piece lies on the ghost's cell, and would stay there if the hit leaves it whole.
            if (!partner.cell->IsNowItemBrust()) partner.piece->ResetTransform();
            HitForCombo(*partner.cell);
        }
    }
    StartRoutine(Co_Ability_Ghost(board, waiting, jam, std::move(complete)));
}

/// `partner`, if any, is the cell of a special piece that fires when the ghost has gone.
Routine AbilityManager::Co_Ability_Ghost(Board* board, Board* partner, bool jam, Action complete) {
    const Handle<GhostItem> ghost = &board->m_item->node().Require<GhostItem>();
    Lift(*ghost);
    tween::Scale(ghost->node(), kGhostScale, kGhostScaleTime).SetEase(Ease::OutBack);
    co_await Seconds(kGhostRiseWait);

    BoardList victims;
    for (int attempt = 0; attempt < kSpirits; ++attempt) {
        Board* victim = GetGhostTargetBoard();
        // A failed search uses up its attempt without a wait, so a board with no plain piece left
        // does not hold up the ghost.
        if (!victim) continue;
        // Each spirit stays until the moment at which the last of three would have arrived.
        const float stay = kSpiritArrivalWait + kSpiritSpacing * static_cast<float>(kSpirits - std::ssize(victims));
        const Node& end = victim->m_item->node();
        const float distance = glm::distance(ghost->node().WorldPosition(), end.WorldPosition());
        victim->IsItemBrusting = true;
        victims.push_back(victim);
        m_EffectMgr->GetGhostEffect()->SetInfo(*ghost, end, distance, stay);
        SoundManager::Instance()->PlayEffect("ghost_sound");
        co_await Seconds(kSpiritSpacing);
    }
    co_await Seconds(kSpiritArrivalWait);

    for (Board* victim : victims) {
        // The mark that reserved the cell during the flight is lifted first, since the new bomb
        // has to be able to burst.
        victim->IsItemBrusting = false;
        victim->GenItem(ItemType::Bomb, ColorType::Rnd, false, false, true);
        HitTarget(*victim, kGhostBombFuse);
        if (jam) victim->JamPanelCreate(kGhostJamDelay);
    }
    // The ghost may have been removed during the waits, so its handle is asked before the tween.
    if (ghost.Live()) tween::Scale(ghost->node(), 0, kGhostScaleTime).SetEase(Ease::InBack);
    co_await Seconds(kGhostScaleTime);

    if (partner) HitForCombo(*partner);
    CallOnce(complete);
    // Pairs with the increment in Lift. Without it later pieces would be lifted further and
    // further forward.
    --m_MatchMgr->SpecialEffectBurstCount;
    m_MatchMgr->SpecialEffect = false;
}

}  // namespace game
