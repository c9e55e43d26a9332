/*
 * Bursts what a cell holds: its piece if that can burst, otherwise the topmost panel the hit
 * reaches. A burst runs as a coroutine that raises busy flags, lets the piece or panel play, and
 * goes on in the callback it handed over, where points are added to m_BrustScore and the cell's
 * panel may be hit as well. One score routine per cell waits for the delay flags to fall and shows
 * the sum. Each path has to lower the flags it raised, or the cell stays busy.
 */
#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "match/MatchManager.h"

namespace game {
namespace {

// In seconds: how long after a successful hit the cell refuses another one.
constexpr float kPanelHitTime = 0.15f;
// Added to kPanelHitTime, so the panel is credited and removed 0.25 s after the hit.
constexpr float kPanelCreditTime = 0.1f;

}  // namespace

void Board::Brust(bool rangebrust, float delay, bool sound, bool comboscore) {
    if (rangebrust && delay > 0) {
        // The wait happens before Co_Brust begins, so no flag is up meanwhile, and the choice
        // between piece and panel is made from what the cell holds when the delay ends.
        Sequence(node()).AppendInterval(delay).OnComplete([=, this] { StartRoutine(Co_Brust(0, sound, comboscore)); });
    } else {
        StartRoutine(Co_Brust(delay, sound, comboscore));
    }
}

Routine Board::Co_Brust(float delay, bool sound, bool comboscore) {
    if (!IsNowItemBrust()) {
        if (delay > 0) {
            // The hit is begun already: the board must not settle, nor another hit land, before it does.
            IsPanelBrusting = true;
            ++PanelBrustingCount;
            co_await Seconds(delay);
            --PanelBrustingCount;
            IsPanelBrusting = false;
        }
        PanelBrust(nullptr);
        co_return;
    }

    BeginItemBrust();
    if (delay > 0) co_await Seconds(delay);

    // The piece may have gone during the delay. The flags are lowered here, since no completion
    // will run to do it.
    if (!m_item) {
        m_ItemScoreDelay = false;
        IsItemBrusting = false;
    } else if (m_item->node().IsActive()) {
        m_item->SetBrustSound(sound);
        m_item->Brust(ItemBrustCompletion(comboscore, true));
    } else {
        // PanelBrust ignores a hit while this flag is up, so it falls before the completion, which
        // runs at once for a piece that is not active.
        IsPanelBrusting = false;
        ItemBrustCompletion(comboscore, true)();
    }
}

void Board::CombineBrust(ItemType combinetype) {
    StartRoutine(Co_CombineBrust(combinetype));
}

Routine Board::Co_CombineBrust(ItemType combinetype) {
    if (IsItemBrusting || !m_item) co_return;
    BeginItemBrust();
    m_item->CombineBrust(combinetype, ItemBrustCompletion(false, true));
}

void Board::BeginItemBrust() {
    // The delay flag goes up before the score routine starts, because Co_ShowScore would otherwise
    // find nothing to wait for.
    m_ItemScoreDelay = true;
    IsItemBrusting = true;
    ShowSore_Init(this, m_item->m_Color);
}

/// What the present piece calls when its own burst is over, which for an ability can be much later.
Action Board::ItemBrustCompletion(bool comboscore, bool hitPanel) {
    // The handle refers to the piece that burst, so a replacement put in the cell meanwhile is not
    // scored in its stead.
    return [this, comboscore, hitPanel, item = Handle<Item>(m_item)] {
        if (Item* burst = item.Live()) m_BrustScore += burst->GetDestoryScore(comboscore);
        // Lowered in the same call in which PanelBrust may raise m_PanelScoreDelay. The score
        // routine looks once a frame, so it sees no gap and joins both amounts in one text.
        m_ItemScoreDelay = false;
        if (hitPanel) PanelBrust(nullptr);
        StartRoutine(Co_ItemBrustComplete());
    };
}

Routine Board::Co_ItemBrustComplete() {
    if (m_item && m_item->m_BrustArround && !m_item->ArountBrust) AroundBrust();

    if (m_item) {
        // Copied before the wait, after which m_item may be null or another piece.
        const ColorType color = m_item->m_Color;
        const bool reveals = m_item->m_ItemType == ItemType::Mystery && m_NextItemType == ItemType::None;
        m_item->SetVisible(false);
        if (reveals) EffectManager::Instance()->BonusItemChangeEffect(GetBoardPos());
        co_await Seconds(m_item->m_ItemDestoryTime);

        if (reveals) {
            MysteryChange(color);
            IsMatchingCheck = true;
        } else {
            if (m_item) m_item->MissionApply();
            LeaveNextItem(color);
        }
    }

    m_NextItemType = ItemType::None;
    ResumeMatching();
    IsItemBrusting = false;
}

/// A kind that no match can make only reserves the cell: the hidden piece stays for whoever asked to replace it.
void Board::LeaveNextItem(ColorType color) {
    // The choice rests on the order of ItemType: kinds before Rainbow keep the colour of the burst
    // piece and are checked for a match, and Rainbow gets no colour.
    const ItemType next = m_NextItemType;
    if (next == ItemType::None) {
        ItemDestroy();
    } else if (next == ItemType::Rainbow) {
        GenItem(next, ColorType::None, false, true);
    } else if (next < ItemType::Rainbow) {
        GenItem(next, color, false, true);
        IsMatchingCheck = true;
    }
}

// Removes the piece without a burst: the panel is not hit, the neighbours are not touched, and the
// points are shown directly instead of through m_BrustScore. IsItemBrusting is the busy flag until
// Co_TakeComplete lowers it.
void Board::Take() {
    if (IsItemBrusting || !m_item) return;
    IsItemBrusting = true;
    m_item->Take([this] { StartRoutine(Co_TakeComplete()); });
}

Routine Board::Co_TakeComplete() {
    if (m_item) {
        m_item->SetVisible(false);
        m_item->MissionApply();
        m_matchMgr->ScoreTextShow(m_item->GetDestoryScore(false), this, static_cast<int>(m_item->m_Color));
        co_await Seconds(m_item->m_ItemDestoryTime);
        ItemDestroy();
    }
    IsItemBrusting = false;
}

void Board::AroundBrust() {
    for (Board* cell : {Top(), Bottom(), Left(), Right()}) {
        if (!cell) continue;
        if (cell->IsNowItemBrust() && cell->IsItemArountBrust()) {
            cell->BeginItemBrust();
            // The second false keeps the neighbour's own panel from being hit, so one spread
            // strikes either its piece or its panel, not both.
            cell->m_item->Brust(cell->ItemBrustCompletion(false, false));
        } else if (cell->IsPanelArountBrust()) {
            cell->PanelBrust(this);
        }
    }
}

// arroundRoot is the cell whose burst spreads here, or null for a direct hit. A hit that finds no
// target, or comes while another is playing, is dropped and not queued.
void Board::PanelBrust(Board* arroundRoot) {
    Panel* target = IsPanelBrusting ? nullptr : PanelToHit(arroundRoot != nullptr);
    if (!target) return;

    IsPanelBrusting = true;
    m_PanelScoreDelay = true;
    ++PanelBrustingCount;
    ShowSore_Init(this, ColorType::None);
    target->Brust(arroundRoot, [this](bool isbrust, Panel* panel) {
        m_PanelScoreDelay = false;
        if (isbrust) {
            m_BrustScore += panel->DestoryScore;
            // Whether the panel goes is settled now, from its Defence at this moment, and not
            // again after the waits.
            StartRoutine(Co_PanelBrustComplete(panel, panel->Defence == 0));
        } else {
            // A hit without effect undoes both marks here; after a successful one
            // Co_PanelBrustComplete does so in two steps.
            IsPanelBrusting = false;
            --PanelBrustingCount;
        }
    });
}

/// The topmost panel that the hit reaches shields those below it, whether or not it can be hit itself.
Panel* Board::PanelToHit(bool fromNeighbour) const {
    // Searched from the back, where the top layer is. Jam is passed over: with Ice_Cage below Jam,
    // a direct hit reaches the cage.
    const auto reached = std::find_if(m_listPanel.rbegin(), m_listPanel.rend(), [&](const Panel* panel) {
        return panel->m_PanelType != PanelType::Jam && (panel->ArountBrust || !fromNeighbour);
    });
    if (reached == m_listPanel.rend()) return nullptr;

    Panel* panel = *reached;
    const bool sheltered = Panel::DepthOf(panel->m_PanelType) > 0 && IsItemArountBrust();
    return panel->PanelBrust && panel->Defence > 0 && !sheltered ? panel : nullptr;
}

Routine Board::Co_PanelBrustComplete(Handle<Panel> panel, bool destroy) {
    if (destroy) panel->SetVisible(false);
    co_await Seconds(kPanelHitTime);
    IsPanelBrusting = false;  // The next hit may land while this one is still being credited.
    co_await Seconds(kPanelCreditTime);

    // Meanwhile a cake's blast or a finished stele goal may have taken the panel away.
    if (panel.Live()) panel->MissionApply();
    if (destroy) PanelDestroy(panel.Live());
    IsMatchingCheck = true;
    --PanelBrustingCount;
    ResumeMatching();
}

void Board::ShowSore_Init(Board* db, ColorType color) {
    if (!m_ScoreShowing) StartRoutine(Co_ShowScore(db, color));
}

Routine Board::Co_ShowScore(Board* db, ColorType color) {
    // Stays up until the text is shown, so later hits add to the same sum instead of starting a
    // second text: 100 for the piece and 50 for the panel show as 150, in the colour the first
    // caller gave.
    m_ScoreShowing = true;
    while (m_ItemScoreDelay || m_PanelScoreDelay) co_await NextFrame();
    if (m_BrustScore > 0) m_matchMgr->ScoreTextShow(m_BrustScore, db, static_cast<int>(color));
    m_BrustScore = 0;
    m_ScoreShowing = false;
}

void Board::ResumeMatching() {
    if (m_matchMgr->m_StepType != StepType::Matching) m_matchMgr->SetStep(StepType::Matching);
}

}  // namespace game
