/*
 * Eats a cake slice by slice across four quarter panels. `Init` links each quarter to the top left
 * one, whose skeleton shows the slices and whose counter adds up the hits that `Brust` takes. The
 * eighth hit starts the blast, and its callback removes the quarters.
 */
#include "board/panels/blockers/CakePanel.h"

#include <array>

#include <fmt/format.h>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "match/MatchManager.h"

namespace game {

REGISTER_COMPONENT(CakePanel);

namespace {

constexpr int kQuarters = 4;
constexpr int kSlicesInQuarter = 2;
constexpr int kSlices = kQuarters * kSlicesInQuarter;
constexpr int kEaten = -1;

/// From 0 at the top left, in reading order.
int QuarterNumber(PanelType type) {
    // Relies on the four cake types having consecutive values from `Cake_A`.
    return static_cast<int>(type) - static_cast<int>(PanelType::Cake_A);
}

/// The top right, bottom left and bottom right quarters go first, and the top left one, which draws the cake, last.
constexpr std::array kRemovalOrder{1, 2, 3, 0};

void RemoveCake(const Board& topLeft) {
    for (const int quarter : kRemovalOrder) {
        Board* cell = MatchManager::Instance()->GetBoard(topLeft.X + quarter % 2, topLeft.Y + quarter / 2);
        const auto type = static_cast<PanelType>(static_cast<int>(PanelType::Cake_A) + quarter);
        if (!cell || !cell->GetPanel(type)) continue;
        cell->PanelDestroy(type);
        cell->IsCakeBoard = false;
    }
}

}  // namespace

void CakePanel::OnCreate() {
    Panel::OnCreate();
    m_animation = node().GetInChildren<SkeletonAnimation>();
}

void CakePanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    CakeBrustCnt = 0;
    brustCount = 0;
    *CakePanelAbility = false;

    if (type == PanelType::Cake_A) {
        CakePanel_A = this;
        *m_AniCount = 1;
        m_animation->node().tint = kWhite;
        // A pooled panel may still hold the eaten slices of its last cake on its tracks.
        m_animation->ClearTracks();
        m_animation->SetToSetupPose();
    } else {
        const int quarter = QuarterNumber(type);
        // The inverse of the step in `RemoveCake`: quarter 3 at (5, 4) finds its top left cell at
        // (4, 3).
        const Board* topLeft = MatchManager::Instance()->GetBoard(board->X - quarter % 2, board->Y - quarter / 2);
        CakePanel_A = topLeft ? static_cast<CakePanel*>(topLeft->GetPanel(PanelType::Cake_A)) : nullptr;
    }
}

void CakePanel::Brust(Board* arroundRoot, HitCallback complete) {
    // A direct hit has no `arroundRoot`, so it still counts during a blast.
    if (*CakePanelAbility && arroundRoot) {
        complete(false, this);
        return;
    }

    if (--Defence > 0) {
        EatSlice();
    } else {
        m_Board->IsCakeBoard = false;  // A quarter that began with one point breaks like any block.
    }
    EffectManager::Instance()->CakeEffect(m_Board->GetBoardPos(), 0);
    SoundManager::Instance()->PlayEffect("defense_destroy");
    complete(true, this);
    // Set after `complete`, so that the callback still reads 1 and not -1.
    if (Defence == 1) Defence = kEaten;

    CakePanel* cake = CakePanel_A.Live();
    // The test is for equality, so a ninth hit here starts no second blast.
    if (cake && ++cake->CakeBrustCnt == kSlices) {
        AbilityManager::Instance()->Ability_CakePanel(cake->m_Board,
                                                      [topLeft = cake->m_Board] { RemoveCake(*topLeft); });
    }
}

void CakePanel::EatSlice() {
    if (++brustCount > kSlicesInQuarter || !CakePanel_A.Live()) return;
    // The second hit on quarter 2 gives 2 * 2 + 2 = 6, which plays "idle06".
    const int slice = QuarterNumber(m_PanelType) * kSlicesInQuarter + brustCount;
    CakePanel_A->m_animation->SetAnimation((*m_AniCount)++, fmt::format("idle{:02}", slice), false);
}

bool CakePanel::CakeBrustCount() {
    // Unlike `Brust`, this only reports that the cake is finished; starting the blast is left to
    // the caller.
    return ++CakeBrustCnt >= kSlices;
}

}  // namespace game
