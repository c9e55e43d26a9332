/*
 * Sets a grid cell up for a stage, clears what stands in it and finds its neighbours. `Init` runs
 * for every cell first; the static `Clear` and `SpecialPanelDestory` follow for the whole board,
 * because the lists they empty are shared by the cells. The neighbour lookups go through `Offset`
 * to the `MatchManager` that `OnCreate` fetches, so they need a created component, and they pass
 * on null where the grid has no cell.
 */
#include "board/Board.h"

#include "board/ItemManager.h"
#include "board/panels/blockers/ConveyerBeltPanel.h"
#include "core/pool/ObjectPool.h"
#include "core/stage/Stage.h"
#include "engine/input/Collider.h"
#include "match/MatchManager.h"

namespace game {

REGISTER_COMPONENT(Board);

namespace {

/// Behind every piece and panel, so that the cell only gets what they leave.
constexpr float kColliderDepth = 1.1f;

template <class Kind>
void ReturnAll(std::vector<Kind*>& panels) {
    // The list is emptied before the first panel goes back, so that nothing run by `Restore` can
    // find a returned panel in it.
    for (Panel* panel : std::exchange(panels, {})) ObjectPool::Instance()->Restore(panel->node());
}

void Discard(Node*& mask) {
    if (!mask) return;
    mask->SetActive(false);
    std::exchange(mask, nullptr)->Destroy();
}

}  // namespace

void Board::Configure(const Props& props) {
    props.Read("m_maskTemplate", m_maskTemplate);
}

void Board::OnCreate() {
    m_matchMgr = MatchManager::Instance();
    m_itemMgr = ItemManager::Instance();
    node().Require<Collider>().z = kColliderDepth;
}

void Board::OnWorkCancelled() {
    static_cast<CellActivity&>(*this) = {};
}

void Board::Init(int x, int y, const Stage& stage) {
    m_stage = &stage;
    X = x;
    Y = y;
    node().position = {MatchDefine::BoardWidth * static_cast<float>(X),
                       -MatchDefine::BoardHeight * static_cast<float>(Y), 0};

    m_PossibleDropDirs = stage.DropDirs.at(Index());
    // `List` is a marker and not a side, so it is taken out and remembered as a flag. {List, L}
    // leaves {L}; {List} alone leaves nothing, and the cell then falls back to being fed from
    // above, which keeps `DropDir` from indexing an empty vector.
    IsListDrop = std::erase(m_PossibleDropDirs, DROP_DIR::List) > 0;
    if (m_PossibleDropDirs.empty()) m_PossibleDropDirs.push_back(DROP_DIR::U);
    SeleteDropIndex = 0;
    Side_Dir = Random::Rules().CoinFlip() ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;

    ItemDestroy();
    PanelDestroy();
    static_cast<CellMarks&>(*this) = {};
    node().CancelWork();
}

void Board::Clear() {
    ListMagicColorBoard->clear();
    ListBottlePanel->clear();
    ListRingPanel->clear();
}

void Board::SpecialPanelDestory() {
    *WarpCount = 0;
    ReturnAll(*ListWarpPanel);
    ReturnAll(*ListFoodArvPanel);
    ReturnAll(*ListBearStartPanel);
    ReturnAll(*ListConveyerBeltPanel);
}

void Board::ItemDestroy() {
    if (Item* item = std::exchange(m_item, nullptr)) item->Destroy();
    // With the piece gone there is no fall left to wait for, and a flag left set would make
    // `IsSettled` false.
    IsDropAnim = false;
}

void Board::PanelDestroy() {
    if (Panel* floor = std::exchange(m_defaultPanel, nullptr)) ObjectPool::Instance()->Restore(floor->node());
    Discard(m_maskX);
    Discard(m_maskY);
    ReturnAll(m_listPanel);
}

void Board::PanelDestroy(PanelType type) {
    PanelDestroy(GetPanel(type));
}

void Board::PanelDestroy(Panel* panel) {
    if (!panel) return;
    ObjectPool::Instance()->Restore(panel->node());
    std::erase(m_listPanel, panel);
}

Board* Board::Offset(int dx, int dy) const {
    return m_matchMgr->GetBoard(X + dx, Y + dy);
}

Board* Board::Neighbour(SQR_DIR dir) const {
    switch (dir) {
        case SQR_DIR::TOP: return Top();
        case SQR_DIR::BOTTOM: return Bottom();
        case SQR_DIR::LEFT: return Left();
        case SQR_DIR::RIGHT: return Right();
        case SQR_DIR::TOPRIGHT: return TopRight();
        case SQR_DIR::TOPLEFT: return TopLeft();
        case SQR_DIR::BOTTOMLEFT: return BottomLeft();
        case SQR_DIR::BOTTOMRIGHT: return BottomRight();
        default: return nullptr;
    }
}

Board* Board::Neighbour(DROP_DIR side) const {
    switch (side) {
        case DROP_DIR::U: return Top();
        case DROP_DIR::D: return Bottom();
        case DROP_DIR::L: return Left();
        case DROP_DIR::R: return Right();
        default: return nullptr;
    }
}

Board* Board::Neighbour(int number) const {
    return number >= 0 && number < std::ssize(kScanOrder) ? Neighbour(kScanOrder[number]) : nullptr;
}

bool Board::IsBeside(const Board* other) const {
    return other && std::abs(other->X - X) + std::abs(other->Y - Y) == 1;
}

BoardList Board::GetBoardDir(SQR_DIR dir, int rimit) {
    BoardList cells;
    // This cell counts towards the limit: with `rimit` 3 the result is this one and at most two
    // beyond. A direction that `Neighbour` does not know ends the walk after this cell.
    for (Board* cell = this; cell && (rimit <= 0 || std::ssize(cells) < rimit); cell = cell->Neighbour(dir)) {
        cells.push_back(cell);
    }
    return cells;
}

BoardList Board::GetBoardAround(int range, bool onlyboundary) const {
    return Square(-range, range, onlyboundary);
}

BoardList Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    // The block itself spans offsets 0 to 1, so the far side reaches one further: range 1 runs
    // from -1 to 2, sixteen cells, of which twelve are the rim.
    return Square(-range, range + 1, onlyboundary);
}

BoardList Board::Square(int first, int last, bool onlyboundary) const {
    BoardList cells;
    for (int dy = first; dy <= last; ++dy) {
        for (int dx = first; dx <= last; ++dx) {
            const bool onRim = dx == first || dx == last || dy == first || dy == last;
            Board* cell = Offset(dx, dy);
            if (cell && (onRim || !onlyboundary)) cells.push_back(cell);
        }
    }
    return cells;
}

Panel* Board::GetPanel(PanelType type) const {
    const auto found = std::ranges::find(m_listPanel, type, &Panel::m_PanelType);
    return found == m_listPanel.end() ? nullptr : *found;
}

ConveyerBeltPanel* Board::GetConveyerBeltPanel() const {
    // Belts stand outside the stack, so `GetPanel` cannot find them; the shared list is searched
    // for the one placed on this cell.
    const auto found = std::ranges::find(*ListConveyerBeltPanel, this, &Panel::m_Board);
    return found == ListConveyerBeltPanel->end() ? nullptr : *found;
}

void Board::OnPointerEnter(const PointerEvent& event) {
    // Until `OnCreate` has run there is no manager to ask, and the swipe is ignored.
    if (!m_matchMgr) return;
    if (m_item) {
        m_item->OnPointerEnter(event);
    } else {
        Item::SwipeInto(*this);
    }
}

}  // namespace game
