/*
 * Scores moves by what they would destroy, earn and use up. The constructor prices the cells of
 * the current board once, from their pieces and panels, the lanes of food pieces and the nearness
 * to valuable cells. `Worth` then adds up those prices over the cells a move matches or blasts,
 * adds the value of a special piece earned and subtracts the cost of those fired. The prices are
 * not refreshed here, so a changed board needs a new appraiser.
 */
#include "tools/playtest/Appraiser.h"

#include "board/panels/blockers/CrackerPanel.h"
#include "board/pieces/objective/TimeBombItem.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {
namespace {

constexpr float kGoalPiece = 3;  // Of a colour, of which there are always more.
constexpr float kGoal = 9;
constexpr float kObstacle = 2.5f;
constexpr float kSpecialGoal = 25;

/// The special pieces as the goals group them, in the order of their `MissionKind`s.
enum class Family { Line, Cross, Bomb, Rainbow, None };

Family FamilyOf(ItemType type) {
    switch (type) {
        case ItemType::Line_X:
        case ItemType::Line_Y: return Family::Line;
        case ItemType::Line_C: return Family::Cross;
        case ItemType::Bomb: return Family::Bomb;
        case ItemType::Rainbow: return Family::Rainbow;
        default: return Family::None;
    }
}

/// The goal for firing one family, alone or with a second.
MissionKind SpecialGoal(Family first, Family second = Family::None) {
    if (first == Family::None) return MissionKind::None;
    // The later family leads, so Line with Bomb and Bomb with Line give the same goal.
    if (second != Family::None && second > first) std::swap(first, second);
    constexpr MissionKind kAlone[] = {MissionKind::Line, MissionKind::Cross, MissionKind::Bomb, MissionKind::Rainbow};
    // After each family's own goal come its pairs, in family order: Bomb with Line is the Bomb
    // goal plus 1, Bomb with Bomb plus 3.
    const int partner = second == Family::None ? 0 : static_cast<int>(second) + 1;
    return static_cast<MissionKind>(static_cast<int>(kAlone[static_cast<int>(first)]) + partner);
}

int StepsBetween(const Board& a, const Board& b) {
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
}

}  // namespace

Appraiser::Appraiser() : m_cells(MatchManager::Instance()->m_ListBoard) {
    for (const MissionInfo& goal : MissionManager::Instance()->List_MsInfo_PC) {
        if (goal.count > 0 && goal.kind != MissionKind::None) m_wanted.set(static_cast<std::size_t>(goal.kind));
    }
    // The order matters: nearness is measured from the direct worths alone, and it adds to the
    // lane prices, which are assigned and would overwrite it if they came later. Only then are the
    // two merged and the best cell picked from the sums.
    for (const Board* cell : m_cells) m_direct[cell->Index()] = DirectWorth(*cell);
    PriceFoodLanes();
    PriceNearness();
    for (const Board* cell : m_cells) m_direct[cell->Index()] += m_place[cell->Index()];
    m_best = static_cast<int>(std::ranges::max_element(m_direct) - m_direct.begin());
}

float Appraiser::IfWanted(MissionKind kind) const {
    return Wants(kind) ? kGoal : kObstacle;
}

float Appraiser::PieceWorth(const Item& piece) const {
    switch (piece.m_ItemType) {
        case ItemType::Normal: return Wants(static_cast<MissionKind>(piece.m_Color)) ? kGoalPiece : 1;
        case ItemType::Donut: return IfWanted(MissionKind::Donut);
        case ItemType::Spiral: return IfWanted(MissionKind::Spiral);
        case ItemType::JellyBear: return Wants(MissionKind::Bear) ? 2 * kGoal : 1;
        case ItemType::Key: return Board::ListBottlePanel->empty() ? 1 : 2 * kGoal;
        case ItemType::TimeBomb: {
            // At least 1, so that a count of zero is never divided by. The pressure grows as moves
            // run out: 90 / 9 = 10 with nine left, 90 with one.
            const int movesLeft = std::max(static_cast<const TimeBombItem&>(piece).TimeBombCnt(), 1);
            return IfWanted(MissionKind::TimeBomb) + 10 * kGoal / static_cast<float>(movesLeft);
        }
        default: return 1;
    }
}

float Appraiser::PanelWorth(const Panel& panel) const {
    if (!panel.PanelBrust) return 0;
    switch (panel.m_PanelType) {
        case PanelType::Bread_Block: return IfWanted(MissionKind::Bread);
        case PanelType::Lolly_Cage: return IfWanted(MissionKind::LollyCage);
        case PanelType::Ice_Cage: return IfWanted(MissionKind::IceCage);
        case PanelType::Cracker: return IfWanted(MissionKind::Cracker);
        case PanelType::S_Tree: return IfWanted(MissionKind::S_Tree);
        case PanelType::IceCream_Block: return IfWanted(MissionKind::IceCream) + 1;
        case PanelType::Wafer_floor: return Wants(MissionKind::Wafer) ? kGoal : 0;
        case PanelType::Stele_Hide: return Wants(MissionKind::Stele) ? kGoal / 2 : 0;
        default: return kObstacle;
    }
}

// Adds the piece, if it can be burst now, to the panels from the top down. A wanted ice cage over
// a wanted bread block, both breakable, gives 9 + 0.4 * 9 = 12.6. The top panel uses up the full
// share even when it is worth 0, and a bottle cage makes the whole cell worthless.
float Appraiser::DirectWorth(const Board& cell) const {
    float worth = cell.IsItemBrust() && cell.IsPanelItemBrust() ? PieceWorth(*cell.m_item) : 0;
    float share = 1;  // What lies beneath is a reason to dig, but is not reached by this hit.
    for (auto panel = cell.m_listPanel.rbegin(); panel != cell.m_listPanel.rend(); ++panel) {
        if ((*panel)->m_PanelType == PanelType::Bottle_Cage) return 0;
        worth += PanelWorth(**panel) * std::exchange(share, 0.4f);
    }
    return worth;
}

void Appraiser::PriceFoodLanes() {
    for (const Board* cell : m_cells) {
        if (!cell->m_item || cell->m_item->m_ItemType < ItemType::Misson_Food1) continue;
        const Board* below = cell;
        for (int step = 0; step < MatchDefine::CellCount; ++step) {
            // Follows the cells whose `RealDrop` is the one just reached, until the lane ends or
            // returns to its start; the step limit ends any other loop.
            const auto next = std::ranges::find(m_cells, below, &Board::RealDrop);
            if (next == m_cells.end() || *next == cell) break;
            below = *next;
            // Assigned, not added, so a cell on the lanes of two foods is priced once.
            if (!below->IsEmptyPanel()) m_place[below->Index()] = kGoal * 0.7f;
        }
    }
}

// With nothing better to do, stir the board close to what is wanted.
void Appraiser::PriceNearness() {
    for (const Board* cell : m_cells) {
        if (m_direct[cell->Index()] == 0) continue;
        float pull = 0;
        for (const Board* other : m_cells) {
            // A cell worth 18 that is 3 steps away pulls with 18 / 9 / 4 = 0.5. Only the strongest
            // pull counts, and a cell worth 9 or more also pulls itself.
            const float worth = m_direct[other->Index()];
            if (worth >= kGoal)
                pull = std::max(pull, worth / kGoal / static_cast<float>(1 + StepsBetween(*cell, *other)));
        }
        m_place[cell->Index()] += pull + 0.04f * static_cast<float>(cell->Y);
    }
}

float Appraiser::Worth(const Move& move) const {
    if (move.kind == Move::Kind::Combination) return CombinationWorth(move);
    float worth = MatchWorth(move);
    // Each special piece fires from where the swap puts it, so its blast is centred on the other
    // cell; without a second cell it fires in place. Its old cell is passed as spent, because the
    // board still shows the piece there and it would be fired again.
    for (const auto& [start, end] :
         {std::pair(move.from, move.to ? move.to : move.from), std::pair(move.to, move.from)}) {
        if (move.kind != Move::Kind::Special || !start || !start->m_item || !start->m_item->IsSpecialItem()) continue;
        const ItemType special = start->m_item->m_ItemType;
        worth += BlastWorth(Reach(special, *end), Cells().set(start->Index()), end->IsJamBoard) - CostOfFiring(special);
    }
    return worth;
}

float Appraiser::WorthOfThrow(Board& target) const {
    Cells square;
    for (const Board* cell : target.GetBoardAround(1, false)) square.set(cell->Index());
    return BlastWorth(square, {}, false);
}

float Appraiser::MatchWorth(const Move& move) const {
    float worth = move.earned > ItemType::Normal ? ValueInHand(move.earned) : 0;
    Cells matched, shaken;
    for (const Board* cell : move.matched) {
        matched.set(cell->Index());
        // The board has not been swapped yet, so at either end of the move the arriving piece is
        // read from the other end.
        const Item* piece = (cell == move.from ? move.to : cell == move.to ? move.from : cell)->m_item;
        if (!piece) continue;
        worth += m_direct[cell->Index()];
        // The cell's price covers the piece there now; this trades it for the arriving one. A
        // wanted colour in place of an unwanted one adds 3 - 1 = 2.
        if (piece != cell->m_item) worth += PieceWorth(*piece) - (cell->m_item ? PieceWorth(*cell->m_item) : 0);

        for (const SQR_DIR side : Board::kScanOrder) {
            const Board* beside = cell->Neighbour(side);
            if (!beside || shaken[beside->Index()] || !(beside->IsPanelArountBrust() || beside->IsItemArountBrust()))
                continue;
            // A cracker counts only when the matched piece has its colour.
            if (const auto* cracker = beside->GetPanel<CrackerPanel>();
                cracker && cracker->GetColor() != piece->m_Color)
                continue;
            shaken.set(beside->Index());
            worth += m_direct[beside->Index()];
        }
    }
    return worth + (std::ranges::any_of(move.matched, &Board::IsJamBoard) ? JamWorth(matched) : 0);
}

float Appraiser::BlastWorth(Cells cells, Cells spent, bool carriesJam) const {
    float worth = 0;
    // `cells` is a copy that grows during the walk: a special caught in the blast fires in turn,
    // and its reach can catch others further down the list.
    for (Board* cell : m_cells) {
        if (!cells[cell->Index()] || spent[cell->Index()] || !cell->m_item || !cell->m_item->IsSpecialItem()) continue;
        cells |= Reach(cell->m_item->m_ItemType, *cell);
        worth -= CostOfFiring(cell->m_item->m_ItemType);
    }
    for (const Board* cell : m_cells) worth += cells[cell->Index()] ? m_direct[cell->Index()] : 0;
    return worth + (carriesJam ? JamWorth(cells) : 0);
}

float Appraiser::JamWorth(const Cells& cells) const {
    if (!Wants(MissionKind::Jam)) return 0;
    const auto takesJam = [&](const Board* cell) {
        return cells[cell->Index()] && !cell->IsJamBoard && cell->IsJamPanelPossible();
    };
    return kGoal * static_cast<float>(std::ranges::count_if(m_cells, takesJam));
}

Appraiser::Cells Appraiser::Reach(ItemType special, Board& centre) const {
    if (special == ItemType::Rainbow) return OfColor(MatchManager::Instance()->m_AppearColor.front());
    Cells reach;
    for (const Board* cell : m_cells) {
        const int dx = std::abs(cell->X - centre.X), dy = std::abs(cell->Y - centre.Y);
        // Lines take a row or a column, `Line_C` both diagonals, a bomb the diamond within 2
        // steps, and any other special its own cell plus the best cell of the board.
        reach[cell->Index()] = special == ItemType::Line_X   ? dy == 0
                               : special == ItemType::Line_Y ? dx == 0
                               : special == ItemType::Line_C ? dx == dy
                               : special == ItemType::Bomb   ? dx + dy <= 2
                                                             : dx + dy == 0 || cell->Index() == m_best;
    }
    return reach;
}

Appraiser::Cells Appraiser::CombinedReach(const Item& a, const Item& b, Board& centre) const {
    const auto either = [&](ItemType type) { return a.m_ItemType == type || b.m_ItemType == type; };
    const Item& partner = a.m_ItemType == ItemType::Rainbow || a.m_ItemType == ItemType::Butterfly ? b : a;
    // Tested first, so a butterfly paired with a rainbow clears the board instead of going to the
    // best cell.
    if (either(ItemType::Rainbow)) return partner.IsSpecialItem() ? ~Cells() : OfColor(partner.m_Color);
    if (either(ItemType::Ghost)) return ~Cells();
    // The partner goes off at the best cell, not at the centre. The cell's index is used as its
    // position in the list, so the two must agree.
    if (either(ItemType::Butterfly)) return Reach(partner.m_ItemType, *m_cells[m_best]);

    Cells reach;
    // With a bomb the bars are three cells thick, otherwise one; a pair without line pieces takes
    // the 7 by 7 square around the centre.
    const int width = either(ItemType::Bomb) ? 1 : 0;
    for (const Board* cell : m_cells) {
        const int dx = std::abs(cell->X - centre.X), dy = std::abs(cell->Y - centre.Y);
        const bool straight = std::min(dx, dy) <= width, diagonal = std::abs(dx - dy) <= width;
        reach[cell->Index()] = !a.IsLineItem() && !b.IsLineItem() ? std::max(dx, dy) <= 3
                               : either(ItemType::Line_C)         ? diagonal || (width == 0 && straight)
                                                                  : straight;
    }
    return reach;
}

Appraiser::Cells Appraiser::OfColor(ColorType color) const {
    Cells cells;
    for (const Board* cell : m_cells) cells[cell->Index()] = cell->m_item && cell->m_item->m_Color == color;
    return cells;
}

float Appraiser::ValueInHand(ItemType special) const {
    const float usual = special == ItemType::Rainbow ? 22.f : special == ItemType::Bomb ? 14.f : 10.f;
    // The first round has no partner, so a goal for the piece alone or in a pair raises its value:
    // a wanted bomb is worth 14 + 25 = 39.
    for (const Family partner : {Family::None, Family::Line, Family::Cross, Family::Bomb, Family::Rainbow}) {
        if (Wants(SpecialGoal(FamilyOf(special), partner))) return usual + kSpecialGoal;
    }
    return usual;
}

// A piece that a goal wants fired costs nothing; one that a combination is waiting for costs dearly.
float Appraiser::CostOfFiring(ItemType special) const {
    // Callers subtract the result, so the negative case is a gain of 25. A bomb that no goal names
    // costs 14 * 0.8 = 11.2, one that only a pair needs 39 * 0.8 = 31.2.
    return Wants(SpecialGoal(FamilyOf(special))) ? -kSpecialGoal : ValueInHand(special) * 0.8f;
}

float Appraiser::CombinationWorth(const Move& move) const {
    const Item &a = *move.from->m_item, &b = *move.to->m_item;
    const Cells pair = Cells().set(move.from->Index()).set(move.to->Index());
    const float blast = BlastWorth(CombinedReach(a, b, *move.to), pair, move.to->IsJamBoard);
    const Family first = FamilyOf(a.m_ItemType), second = FamilyOf(b.m_ItemType);
    // Meeting a goal for the pair is worth 200 and waives the cost of both pieces.
    if (first != Family::None && second != Family::None && Wants(SpecialGoal(first, second)))
        return blast + 8 * kSpecialGoal;

    const auto cost = [this](const Item& piece) { return piece.IsSpecialItem() ? CostOfFiring(piece.m_ItemType) : 0; };
    return blast - cost(a) - cost(b);
}

}  // namespace game
