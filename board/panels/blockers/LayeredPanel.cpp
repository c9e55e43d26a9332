/*
 * Takes one layer off for each accepted hit, and shows and sounds the loss as the derived class's
 * Material says. Brust decides, LoseLayer does the work, and OnLayerLost runs before the cell gets
 * its answer.
 */
#include "board/panels/blockers/LayeredPanel.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "match/MissionManager.h"

namespace game {

namespace {

constexpr float kShakePower = 0.05f;
constexpr float kShakeTime = 0.1f;

}  // namespace

void LayeredPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // With more layers than pictures it looks like the thickest, and not like whatever it was in its last use.
    SetSprite(std::clamp(def, 1, static_cast<int>(List_Sprite.size())));
}

void LayeredPanel::Brust(Board* /*arroundRoot*/, HitCallback complete) {
    const bool taken = !m_material.safeInBottle || !m_Board->GetPanel(PanelType::Bottle_Cage);
    if (taken) LoseLayer();
    complete(taken, this);
}

void LayeredPanel::LoseLayer() {
    // From 2 layers, Defence becomes 1, which picks the sprite and the effect's index; from 1 it
    // becomes 0, and nothing shakes.
    SetSprite(--Defence);
    if (m_material.shakes && Defence > 0) Shake(kShakePower, kShakeTime, 1);
    Crumble();
    OnLayerLost();
}

void LayeredPanel::Crumble() const {
    (EffectManager::Instance()->*m_material.effect)(m_Board->GetBoardPos(), Defence);
    SoundManager::Instance()->PlayEffect(m_material.sound);
}

void LayeredPanel::MissionApply() {
    // A kind without a goal counts for nothing here.
    if (m_material.goalKind == MissionKind::None) return;
    MissionManager::Instance()->MissionApply(node(), m_material.goalType, m_material.goalKind);
}

}  // namespace game
