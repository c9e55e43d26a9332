/*
 * Fills a cell: creates its panels, pieces, edge marks and masks, and swaps them during play.
 * Ordinary layers go through GenPanel into m_listPanel and are registered, which raises the cell's
 * flags and fills the shared lists. Belts and marks go through GenSpecialPanel and stay out of
 * m_listPanel, so PanelBrust does not reach them. Pieces go through GenItem, which retires the one
 * already there, and MysteryChange draws an outcome that may need both a piece and a panel. A
 * panel over several cells must exist in its anchor cell before the others ask for it.
 */
#include "board/Board.h"
#include "board/CellMask.h"
#include "board/Creators.h"
#include "board/ItemManager.h"
#include "board/PanelManager.h"
#include "board/panels/blockers/BottleCagePanel.h"
#include "board/panels/blockers/ConveyerBeltPanel.h"
#include "board/panels/blockers/RingPanel.h"
#include "board/panels/blockers/StelePanel.h"
#include "match/MatchManager.h"
#include "screens/widgets/UIMask.h"

namespace game {
namespace {

constexpr float kEdgeMaskDepth = 1.01f;

// Seconds for one scaling step; a changed piece runs three of them, 0.3 s in all.
constexpr float kPopTime = 0.1f;
constexpr float kPopSmall = 0.5f;
constexpr float kPopLarge = 1.1f;

Tween PopTo(Node& piece, float scale) {
    return tween::Scale(piece, scale, kPopTime).SetEase(Ease::OutCubic);
}

/// What a mystery piece leaves: a piece, a panel, or a piece in a cage.
struct MysteryOutcome {
    // None means that the mystery piece goes and no other takes its place.
    ItemType item;
    PanelType panel = PanelType::Default_Full;
    int defence = 0;  ///< 0 for no panel.
};

ItemType AnyLine() {
    return Random::Rules().CoinFlip() ? ItemType::Line_X : ItemType::Line_Y;
}

// Turns the drawn kind into what to build. The Bread kinds differ in defence alone, so Bread3
// gives no piece and a Bread_Block that starts with 3. A kind without a case becomes a normal
// piece without a panel.
MysteryOutcome OutcomeOf(MysteryItemType drawn) {
    using enum MysteryItemType;
    switch (drawn) {
        case Line: return {AnyLine()};
        case Bomb: return {ItemType::Bomb};
        case XLine: return {ItemType::Line_X};
        case Rainbow: return {ItemType::Rainbow};
        case Normal_Ice: return {ItemType::Normal, PanelType::Ice_Cage, 1};
        case Line_Ice: return {AnyLine(), PanelType::Ice_Cage, 1};
        case Bomb_Ice: return {ItemType::Bomb, PanelType::Ice_Cage, 1};
        case XLine_Ice: return {ItemType::Line_X, PanelType::Ice_Cage, 1};
        case Rainbow_Ice: return {ItemType::Rainbow, PanelType::Ice_Cage, 1};
        case Bread1: return {ItemType::None, PanelType::Bread_Block, 1};
        case Bread2: return {ItemType::None, PanelType::Bread_Block, 2};
        case Bread3: return {ItemType::None, PanelType::Bread_Block, 3};
        case Bread4: return {ItemType::None, PanelType::Bread_Block, 4};
        case Bread5: return {ItemType::None, PanelType::Bread_Block, 5};
        case IceCream: return {ItemType::None, PanelType::IceCream_Block, 1};
        case JellyBear: return {ItemType::JellyBear};
        case Spiral: return {ItemType::Spiral};
        case TimeBomb: return {ItemType::TimeBomb};
        case Normal_Lolly: return {ItemType::Normal, PanelType::Lolly_Cage, 1};
        case Chameleon: return {ItemType::Chameleon};
        case Butterfly: return {ItemType::Butterfly};
        default: return {ItemType::Normal};
    }
}

}  // namespace

// Init gets this cell as the panel's board, so for a shared panel that is the anchor. The caller
// has to store the result, as nothing here adds it to a list.
Panel& Board::NewPanel(PanelType type, int def, int val, std::string_view addInfo, Vec3 position) {
    Panel& panel = *PanelManager::Instance()->CreatePanel(type, node());
    panel.node().position = position;
    panel.Init(this, type, def, val, addInfo);
    return panel;
}

void Board::DefaultPanel(PanelType type, int def, int val, std::string_view addInfo) {
    PanelDestroy(m_defaultPanel);
    m_defaultPanel = &NewPanel(type, def, val, addInfo, GetDropPanelPostion(type, 0, 0));
}

// Adds one layer to the cell. The anchor cell creates the panel; another cell stores a pointer to
// the anchor's panel, so one panel can stand in several lists. If the anchor has no such panel
// yet, the layer is left out.
void Board::GenPanel(PanelType type, int def, int val, std::string_view addInfo) {
    const Board* anchor = AnchorOf(type, val);
    if (anchor == this) {
        m_listPanel.push_back(&NewPanel(type, def, val, addInfo, GetDropPanelPostion(type, 0, 0)));
        // Done in the anchor cell alone, so a shared panel is registered once.
        Register(*m_listPanel.back());
    } else if (anchor) {
        Panel* shared = anchor->GetPanel(type == PanelType::Stele ? type : PanelType::JewelTree_A);
        if (shared) m_listPanel.push_back(shared);
    }
}

/// The cell that creates the panel of such a layer: another one when the panel covers several cells.
const Board* Board::AnchorOf(PanelType type, int val) const {
    switch (type) {
        // For a stele, val is the index of the anchor cell, counted row by row: if MaxX were 9,
        // val 20 would give column 2 and row 2.
        case PanelType::Stele: return m_matchMgr->GetBoard(val % MatchDefine::MaxX, val / MatchDefine::MaxX);
        // The tree covers two by two cells with part A at the top left, so B looks left, C up and
        // D diagonally.
        case PanelType::JewelTree_B: return Left();
        case PanelType::JewelTree_C: return Top();
        case PanelType::JewelTree_D: return TopLeft();
        default: return this;
    }
}

// Has to run after the panel's Init, since it reads m_PanelType and, for a stele, Defence, which
// there is taken as the SteleType.
void Board::Register(Panel& panel) {
    switch (panel.m_PanelType) {
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D: IsCakeBoard = true; break;
        case PanelType::Jam: IsJamBoard = true; break;
        case PanelType::Stele_Hide: IsSteleHide = true; break;
        case PanelType::Creator_Empty: IsCreatorEmpty = true; break;
        case PanelType::MagicColor: ListMagicColorBoard->push_back(this); break;
        case PanelType::Bottle_Cage: ListBottlePanel->push_back(&panel.node().Require<BottleCagePanel>()); break;
        case PanelType::Ring:
            IsRingBoard = true;
            ListRingPanel->push_back(&panel.node().Require<RingPanel>());
            break;
        case PanelType::Stele:
            panel.node().Require<StelePanel>().SetSteleBoards(static_cast<SteleType>(panel.Defence));
            break;
        default:
            // Creator kinds differ in the flag they raise, so a table pairs each with a pointer to
            // the member. A type that is not in the table raises nothing.
            for (const Creator& creator : kCreators) {
                if (creator.panel == panel.m_PanelType) this->*creator.flag = true;
            }
    }
}

void Board::GenSpecialPanel(PanelType type, int def, int val, std::string_view addInfo) {
    switch (type) {
        case PanelType::ConveyerBelt: {
            Panel& belt = NewPanel(type, def, val, addInfo, GetDropPanelPostion(type, 0, 0));
            ListConveyerBeltPanel->push_back(&belt.node().Require<ConveyerBeltPanel>());
            IsConveyerBeltBoard = true;
            break;
        }
        case PanelType::Warp_In:
            // One statement stores the pointer in the shared list and in this cell, as
            // emplace_back returns the new element.
            m_warpInPanel = ListWarpPanel->emplace_back(&NewMark(type, def, val, addInfo));
            IsWarpInBoard = true;
            // Each end looks for the other by the same val, so the pair is linked whichever end is
            // built first.
            m_warpOutBoard = FindWarp(PanelType::Warp_Out, val);
            // Counted at the entrance alone, so a pair counts once. IsWaitingForPiece uses the
            // number as its limit.
            ++*WarpCount;
            break;
        case PanelType::Warp_Out:
            m_warpOutPanel = ListWarpPanel->emplace_back(&NewMark(type, def, val, addInfo));
            IsWarpOutBoard = true;
            m_warpInBoard = FindWarp(PanelType::Warp_In, val);
            break;
        case PanelType::FoodArrive: ListFoodArvPanel->push_back(&NewMark(type, def, val, addInfo)); break;
        case PanelType::JellyBearStart: ListBearStartPanel->push_back(&NewMark(type, def, val, addInfo)); break;
        default: break;
    }
}

/// A mark sits on the edge through which pieces leave; a warp's exit on the one through which they come.
Panel& Board::NewMark(PanelType type, int def, int val, std::string_view addInfo) {
    Vec3 edge = GetDropPanelPostion(type, 0);
    // For a feed from above, the mark sits half a cell below the centre; turning x and y round
    // puts the exit half a cell above it. z keeps its sign, so the depth does not change.
    if (type == PanelType::Warp_Out) edge *= Vec3(-1, -1, 1);
    Panel& mark = NewPanel(type, def, val, addInfo, edge);
    SetDropRotation(mark.node());
    return mark;
}

/// Reads the stage, since the other end may not have been built yet.
Board* Board::FindWarp(PanelType end, int pair) const {
    // Gives the first cell in list order whose stage layers hold that end with the same pair
    // number, or null if there is none.
    for (Board* cell : m_matchMgr->m_ListBoard) {
        for (const PanelData& layer : m_stage->panels[cell->Index()].listinfo) {
            if (layer.paneltype == end && layer.value == pair) return cell;
        }
    }
    return nullptr;
}

Vec3 Board::GetDropPanelPostion(PanelType type, float margin) const {
    // GetDropVector points to the feeder, so the minus sign gives the side where pieces leave. A
    // margin above 0 moves the point further out.
    const Vec3 edge = -GetDropVector() * (margin + MatchDefine::BoardWidth / 2);
    return GetDropPanelPostion(type, edge.x, edge.y);
}

void Board::SetDropRotation(Node& trans) const {
    switch (DropDir()) {
        case DROP_DIR::D: trans.rotation = 180; break;
        case DROP_DIR::L: trans.rotation = 90; break;
        case DROP_DIR::R: trans.rotation = -90; break;
        case DROP_DIR::U: trans.rotation = 0; break;
        default: break;
    }
}

void Board::MaskPanelX(float y) {
    // There is one such mask per cell: a later call with another y keeps the first.
    if (!m_maskX) m_maskX = NewMask({0, y});
}

void Board::MaskPanelY(float x) {
    if (!m_maskY) m_maskY = NewMask({x, 0});
}

Node* Board::NewMask(Vec2 offset) {
    Node& holder = m_maskTemplate->Instantiate(node());
    holder.position = Vec3(offset, kEdgeMaskDepth);
    CoverCell(holder.Child<UIMask>("mask"));
    return &holder;
}

// Replaces the cell's piece. A kind without item info returns null before anything is touched, so
// the old piece stays. Otherwise the old piece is destroyed before the new one is made.
Item* Board::GenItem(ItemType type, ColorType color, bool falling, bool score, bool changed) {
    if (!ItemManager::GetItemInfo(type)) return nullptr;

    if (m_item) {
        // The one swap without mission credit is a jelly bear giving way to a normal piece.
        const bool bearRetires = type == ItemType::Normal && m_item->m_ItemType == ItemType::JellyBear;
        if (!bearRetires) m_item->MissionApply();
        ItemDestroy();
    }
    m_item = CreateItem(type, color);

    Node& piece = m_item->node();
    // Sets just the starting point, one cell nearer the feeder; the move into the cell is not made
    // here.
    if (falling) piece.SetWorldPosition(GetBoardPos() + GetDropVector() * MatchDefine::BoardWidth);
    if (changed) {
        // The scale runs from its present value to 0.5, then 1.1, then 1. An unchanged kind of
        // arrival below starts at 0.5 and grows straight to 1.
        Sequence(piece).Append(PopTo(piece, kPopSmall)).Append(PopTo(piece, kPopLarge)).Append(PopTo(piece, 1));
    } else {
        piece.scale = Vec2(kPopSmall);
        PopTo(piece, 1);
    }
    if (score) m_matchMgr->ScoreTextShow(m_item->CreateScore, this, static_cast<int>(color));
    return m_item;
}

// Places and initialises a piece but does not store it in m_item, which is left to the caller.
Item* Board::CreateItem(ItemType type, ColorType color) {
    Item* item = m_itemMgr->CreateItem(type);
    if (!item) return nullptr;
    item->node().SetWorldPosition(GetBoardPos());
    item->Init(this, type, color);
    return item;
}

void Board::MysteryChange(ColorType color) {
    const MysteryData& table = m_itemMgr->m_MysteryData;
    const MysterySettingType row = m_stage->Mystery_SettingType;
    // Total and Pick get the same row and belt flag, so that the roll comes from the range in
    // which it is looked up.
    const int roll = Random::Rules().Range(0, table.Total(row, IsConveyerBeltBoard));
    const MysteryOutcome outcome = OutcomeOf(table.Pick(row, IsConveyerBeltBoard, roll));

    if (outcome.item == ItemType::None) {
        ItemDestroy();
    } else {
        // These two carry no colour; the other kinds take over that of the mystery piece.
        const bool colourless = outcome.item == ItemType::Rainbow || outcome.item == ItemType::Spiral;
        GenItem(outcome.item, colourless ? ColorType::None : color);
    }
    // Rainbow_Ice, for example, first puts in a colourless rainbow and then a cage of defence 1;
    // Bread2 destroys the piece and leaves a block of defence 2.
    if (outcome.defence > 0) GenPanel(outcome.panel, outcome.defence, 0);
}

bool Board::IsJamPanelPossible() const {
    return !IsPanelFixed() && !IsSteleHide && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
    if (!IsJamBoard) StartRoutine(Co_JamPanelCreate(delay));
}

Routine Board::Co_JamPanelCreate(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Asked after the delay, during which another jam may have come or the cell may have changed.
    if (IsJamBoard || !IsJamPanelPossible()) co_return;
    GenPanel(PanelType::Jam, -1, 0);
    // Jam is its own anchor, so GenPanel has just appended it and back() is the new panel.
    // Registering it has raised IsJamBoard, which keeps a second jam away.
    m_listPanel.back()->Create();
}

// Tells whether the jam carries on past this cell. A cell that cannot take jam stops it, unless
// IsPanelNeverMission holds: such a cell gets no jam but lets it pass.
bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam) return false;
    if (!IsJamPanelPossible()) return IsPanelNeverMission();
    JamPanelCreate();
    return true;
}

}  // namespace game
