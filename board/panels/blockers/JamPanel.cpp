#include "board/panels/blockers/JamPanel.h"

#include <algorithm>

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MissionManager.h"

namespace game {

REGISTER_COMPONENT(JamPanel);

namespace {

constexpr float kSpreadTime = 0.5f;

constexpr int kSideCount = 4;
constexpr std::array kJamSides{SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::BOTTOM, SQR_DIR::LEFT};
/// Each lies between the side of the same number and the one before it.
constexpr std::array kCorners{SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMRIGHT, SQR_DIR::BOTTOMLEFT};

/// Which sides of a cell have jam beyond them, in the order of `kJamSides`.
using Joins = std::array<bool, kSideCount>;

/// What each sprite is drawn for. Every other case is one of these, turned.
constexpr std::array<Joins, 6> kTiles{{
    {false, false, false, false},
    {false, false, true, false},
    {false, true, true, false},
    {true, false, true, false},
    {true, true, true, false},
    {true, true, true, true},
}};

bool HasJam(const Board* cell) {
    return cell && cell->IsJamBoard;
}

}  // namespace

void JamPanel::OnCreate() {
    Panel::OnCreate();
    const Node& corners = node().Child("corners");
    for (int i = 0; i < kSideCount; ++i) List_SpriteEdge[i] = &corners.ChildAt(i);
}

void JamPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    node().tint = kWhite;

    // Jam only ever grows, so a tile needs another look only when a cell around it gets some.
    board->IsJamBoard = true;
    FitNeighbours();
    for (const Board* cell : board->GetBoardAround(1, true)) {
        if (auto* jam = cell->GetPanel<JamPanel>()) jam->FitNeighbours();
    }
}

void JamPanel::FitNeighbours() {
    Joins joins{};
    for (int side = 0; side < kSideCount; ++side) joins[side] = HasJam(m_Board->Neighbour(kJamSides[side]));

    for (int corner = 0; corner < kSideCount; ++corner) {
        const bool enclosed = joins[corner] && joins[(corner + kSideCount - 1) % kSideCount];
        List_SpriteEdge[corner]->SetActive(enclosed && !HasJam(m_Board->Neighbour(kCorners[corner])));
    }

    int turns = 0;
    for (; std::ranges::count(kTiles, joins) == 0; ++turns) std::rotate(joins.begin(), joins.begin() + 1, joins.end());
    SetSprite(1 + static_cast<int>(std::ranges::find(kTiles, joins) - kTiles.begin()));
    m_SpriteRender->node().rotation = -90 * static_cast<float>(turns);
}

void JamPanel::Create() {
    node().tint.a = 0;
    tween::Fade(node(), 1, kSpreadTime);
    EffectManager::Instance()->JamEffect(m_Board->GetBoardPos());
    SoundManager::Instance()->PlayEffect("icecream_grows");
    MissionApply();
}

void JamPanel::MissionApply() {
    MissionManager::Instance()->MissionApply(node(), MissionType::Jam, MissionKind::Jam);
}

}  // namespace game
