#include "abilities/AbilityManager.h"
#include "abilities/Hits.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "board/panels/blockers/RingPanel.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"

namespace game {
namespace {

constexpr float kBoltTime = 0.4f;
constexpr float kThunderRange = 0.8f;
constexpr float kThunderJamDelay = 0.1f;

}  // namespace

void AbilityManager::BoosterImpact(Board* board, std::string_view sound) {
    m_EffectMgr->SmokeEffect(board->GetBoardPos());
    SoundManager::Instance()->PlayEffect(sound);
    Shake(kShakePower);
}

Routine AbilityManager::Hammer(Board* board) {
    BoosterImpact(board, "cash_item1");
    if (RingPanel* ring = board->IsRingBoard ? board->GetPanel<RingPanel>() : nullptr) {
        ring->Brust(nullptr, [this, board](bool /*isbrust*/, Panel* panel) {
            board->IsRingBoard = false;
            std::erase(*Board::ListRingPanel, panel);
            ResumeMatching();
        });
    } else {
        HitTarget(*board);
    }
    m_MatchMgr->ComboPlus(false);
    co_await NextFrame();
}

Routine AbilityManager::CrossBomb(Board* board) {
    const ColorType color = ColorIn(*board);
    BoosterImpact(board, "cash_item2");
    HitTarget(*board);
    Ability_LineX(board, color);
    Ability_LineY(board, color);
    m_MatchMgr->ComboPlus(false);
    co_await NextFrame();
}

Routine AbilityManager::ColorThunder(Board* board) {
    BoosterImpact(board, "cash_item3");
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        // The colour is the target's as it stands now, read anew for every cell: the board may have moved since the
        // touch, and the strikes themselves may change the target. A target left without a piece has nothing to
        // compare with; one turned colourless strikes the colourless pieces, as a colourless rainbow partner does.
        if (!board->m_item || !ShowsColor(*cell, ColorIn(*board))) continue;
        HitTarget(*cell);
        m_EffectMgr->GetRainbowConvertEffect()->SetInfo(board->node(), cell->node(), kBoltTime, kThunderRange,
                                                        EffectOptions::Play_WorldModule, [] {});
        if (board->IsJamBoard) cell->JamPanelCreate(kThunderJamDelay);
    }
    SoundManager::Instance()->PlayEffect("lightning");
    m_MatchMgr->ComboPlus(false);
    co_await NextFrame();
}

}  // namespace game
