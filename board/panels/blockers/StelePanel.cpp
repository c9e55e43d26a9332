/*
 * Works out which cells a stele spans and collects it once none of them has a standing cover.
 * SetSteleBoards has to fill the cell list before the first Brust, since an empty list counts as
 * uncovered. Each breaking cover calls Brust; the last one gets through to MissionApply, which
 * also clears the board's other covers when no stele is left to find.
 */
#include "board/panels/blockers/StelePanel.h"

#include <glm/ext/vector_int2.hpp>

#include "board/Board.h"
#include "board/panels/blockers/SteleHidePanel.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {

REGISTER_COMPONENT(StelePanel);

namespace {

/// Columns and rows; none for a value that is no shape.
glm::ivec2 SizeOf(SteleType type) {
    switch (type) {
        case SteleType::Stele_2X1: return {2, 1};
        case SteleType::Stele_1X2: return {1, 2};
        case SteleType::Stele_2X2: return {2, 2};
        case SteleType::Stele_3X2: return {3, 2};
        case SteleType::Stele_2X3: return {2, 3};
    }
    return {0, 0};
}

/// One that has just broken does not count, although its cell removes it only a little later.
SteleHidePanel* StandingCover(const Board* cell) {
    auto* cover = cell->GetPanel<SteleHidePanel>();
    return cover && cover->Defence > 0 ? cover : nullptr;
}

void RemoveAllCovers() {
    for (Board* cell : MatchManager::Instance()->m_ListBoard) {
        SteleHidePanel* cover = StandingCover(cell);
        if (!cover) continue;
        cell->IsSteleHide = false;
        // Only the debris and sound are wanted: losing a layer the normal way would call back into
        // the steles.
        cover->Crumble();
        cell->PanelDestroy(cover);
    }
}

}  // namespace

Vec3 StelePanel::GetCorrectPos(int steletype) {
    // Half a cell for each column or row beyond the first: a 3 by 2 shape moves one cell width
    // right and half a height down. An unknown shape gives -1, which is raised to 0, so it stays
    // put.
    const Vec2 beyond = glm::max(SizeOf(static_cast<SteleType>(steletype)) - 1, 0);
    return {beyond.x * MatchDefine::BoardWidth / 2, -beyond.y * MatchDefine::BoardHeight / 2, 0};
}

void StelePanel::SetSteleBoards(SteleType type) {
    const glm::ivec2 size = SizeOf(type);
    // Row by row from the anchor, except the tall shape, which goes column by column.
    const bool byColumn = type == SteleType::Stele_2X3;
    const int across = byColumn ? size.y : size.x;
    m_ListSteleBoard.clear();
    for (int i = 0; i < size.x * size.y; ++i) {
        // For 2 by 3, across is 3, and i = 4 gives column 1, row 1; i = 2 is still column 0, row
        // 2.
        const glm::ivec2 step = byColumn ? glm::ivec2{i / across, i % across} : glm::ivec2{i % across, i / across};
        Board* cell = MatchManager::Instance()->GetBoard(m_Board->X + step.x, m_Board->Y + step.y);
        // Cells that the board does not have are left out, so the list can be shorter than the
        // shape.
        if (cell) m_ListSteleBoard.push_back(cell);
    }
}

void StelePanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    m_SpriteRender->node().position = GetCorrectPos(def);
}

void StelePanel::Brust(Board* /*arroundRoot*/, HitCallback /*complete*/) {
    if (std::ranges::any_of(m_ListSteleBoard, StandingCover)) return;
    MissionApply();
    for (Board* cell : m_ListSteleBoard) cell->PanelDestroy(this);
    MatchManager::Instance()->ScoreTextShow(DestoryScore, m_Board, static_cast<int>(ColorType::None));
}

void StelePanel::MissionApply() {
    MissionManager& goals = *MissionManager::Instance();
    goals.MissionApply_Stele(m_SpriteRender->node(), MissionType::Stele, MissionKind::Stele, Defence);
    // Read after the goal has been applied, so that this stele is already counted.
    if (goals.GetMissionLeftCnt(MissionType::Stele, MissionKind::Stele) <= 0) RemoveAllCovers();
}

}  // namespace game
