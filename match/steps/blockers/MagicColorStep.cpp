/*
 * Shrinks and spins each coloured piece on a magic tile, changes its colour while it is invisible,
 * and grows it back. The tile's sprite turns along with it. AnimCnt counts the running sequences,
 * and Step_Process goes on to BearJump when none is left.
 */
#include "match/steps/blockers/MagicColorStep.h"

#include "core/sound/SoundManager.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MatchManager.h"

namespace game {

namespace {

constexpr float kHalfSpinTime = 0.3f;
constexpr float kSpinDegrees = -720;  ///< Two turns clockwise, then four back the other way.

}  // namespace

void MagicColorStep::Step_Play() {
    if (Board::ListMagicColorBoard->empty()) {
        MatchMgr->SetStep(StepType::BearJump);
        return;
    }

    for (Board* cell : *Board::ListMagicColorBoard) {
        if (!cell->m_item || cell->m_item->m_Color == ColorType::None) continue;
        ++AnimCnt;
        MagicColorAbility(cell, [this] { --AnimCnt; });
    }
}

void MagicColorStep::Step_Process() {
    if (AnimCnt <= 0) MatchMgr->SetStep(StepType::BearJump);
}

void MagicColorStep::MagicColorAbility(Board* board, Action complete) {
    // Handles, because the piece or the tile may be gone by the time the callbacks below run.
    const Handle<Item> piece = board->m_item;
    const Handle<Panel> tile = board->GetPanel(PanelType::MagicColor);
    tile->PlayEffect();

    const Sequence spin(MatchMgr->node());
    spin.Insert(0, tween::Scale(piece->node(), 0.f, kHalfSpinTime).SetEase(Ease::Linear))
        .Insert(kHalfSpinTime, tween::Scale(piece->node(), 1.f, kHalfSpinTime).SetEase(Ease::Linear));
    for (Node* part : {&piece->node(), &tile->m_SpriteRender->node()}) {
        spin.Insert(0, tween::Rotate(*part, kSpinDegrees, kHalfSpinTime).SetEase(Ease::OutCirc))
            .Insert(kHalfSpinTime, tween::Rotate(*part, -kSpinDegrees, kHalfSpinTime).SetEase(Ease::InCirc));
    }
    // At 0.3 s the scale has just reached 0, so the change of colour is not seen.
    spin.InsertCallback(kHalfSpinTime, [piece] {
        SoundManager::Instance()->PlayEffect("mcolor");
        if (piece.Live()) piece->SetColorRandomOther();
    });
    spin.OnComplete([piece, board, tile, complete = std::move(complete)] {
        // The spin ends at 720 degrees, two whole turns, so going back to 0 makes no visible jump.
        if (tile.Live()) tile->m_SpriteRender->node().rotation = 0;
        if (piece.Live()) {
            piece->node().rotation = 0;
            piece->ResetSprite();
        }
        // Outside the checks, so that the cell is matched again and the count lowered even when
        // the piece is gone.
        board->IsMatchingCheck = true;
        complete();
    });
}

}  // namespace game
