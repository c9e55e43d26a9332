/*
 * Counts moves and, when a growth is due, covers one randomly drawn neighbour of an ice cream
 * block or creator. CountMove decides, PossibleGrowths lists the choices and Grow carries one out.
 * The step moves on at once, without waiting for the growing tween.
 */
#include "match/steps/blockers/IceCreamStep.h"

#include "board/panels/blockers/IceCreamCreatorPanel.h"
#include "board/panels/blockers/IceCreamPanel.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {

namespace {

constexpr float kStartScale = 0.25f;
constexpr float kGrowTime = 0.5f;

struct Growth {
    Board* cell;
    int defence;
};

bool CopyPossible(const Board* cell) {
    return cell && cell->IsNowItemBrust() && cell->m_item->m_ItemType == ItemType::Normal && cell->IsPanelDestory() &&
           !cell->IsConveyerBeltBoard;
}

/// A cell is listed once for each source next to it.
std::vector<Growth> PossibleGrowths(const BoardList& cells) {
    std::vector<Growth> growths;
    for (const Board* source : cells) {
        if (source->IsPanelCage()) continue;
        for (const Panel* panel : source->m_listPanel) {
            const bool creator = panel->m_PanelType == PanelType::IceCream_Creator;
            if (!creator && panel->m_PanelType != PanelType::IceCream_Block) continue;
            for (Board* cell : IceCreamStep::GetCopyPossibleNeighbor(source)) {
                growths.push_back({cell, creator ? 1 : panel->Defence});
            }
        }
    }
    return growths;
}

}  // namespace

void IceCreamStep::Step_Init() {
    IceCream_Interval = 0;
    IceCreamCreator_Interval = 0;
    *IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Step_Play() {
    if (CountMove()) Grow();
    MatchMgr->SetStep(StepType::ConveyerBelt);
}

/// True when a growth is due.
bool IceCreamStep::CountMove() {
    const bool blocks = *IceCreamPanel::m_Count > 0;
    const bool creators = *IceCreamCreatorPanel::m_Count > 0;
    if (!blocks && !creators) return false;

    if (blocks) ++IceCream_Interval;
    if (creators) ++IceCreamCreator_Interval;
    const Stage& stage = *MatchMgr->m_CSD;
    const bool due =
        IceCream_Interval >= stage.IceCream_Interval || IceCreamCreator_Interval >= stage.IceCreamCreator_Interval;
    // Must be read before Step_Init, which clears the flag. With an interval of 3, a hit on the
    // third move resets both counts and nothing grows, so three more moves have to pass.
    const bool hit = *IceCreamPanel::m_IceCreamBrust;
    if (due || hit) Step_Init();
    return due && !hit;
}

void IceCreamStep::Grow() {
    const std::vector<Growth> growths = PossibleGrowths(MatchMgr->m_ListBoard);
    // The counts have already started over, so a growth that finds no place is lost, not put off
    // to the next move.
    if (growths.empty()) return;

    const auto [cell, defence] = Random::Rules().Pick(growths);
    cell->ItemDestroy();
    cell->GenPanel(PanelType::IceCream_Block, defence, 0);
    // Relies on GenPanel adding the new panel at the end of the list.
    Node& block = cell->m_listPanel.back()->node();
    block.scale = Vec2(kStartScale);
    tween::Scale(block, 1.f, kGrowTime).SetEase(Ease::OutBack);
    MissionMgr->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, defence);
    SoundManager::Instance()->PlayEffect("icecream_grows");
}

BoardList IceCreamStep::GetCopyPossibleNeighbor(const Board* board) {
    BoardList cells{board->Top(), board->Bottom(), board->Left(), board->Right()};
    // Also removes the null neighbours at the board's edge, so callers may use each result without
    // a check.
    std::erase_if(cells, std::not_fn(CopyPossible));
    return cells;
}

}  // namespace game
