#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "board/CellState.h"
#include "board/panels/Panel.h"
#include "board/pieces/Item.h"
#include "core/MatchDefine.h"
#include "core/Prelude.h"
#include "engine/input/Pointer.h"

namespace game {

class BottleCagePanel;
class ConveyerBeltPanel;
class GravityDisplayer;
class ItemManager;
class MatchManager;
class RingPanel;
struct Stage;

using BoardList = std::vector<Board*>;

/// One cell of the grid: a stack of panels, at most one piece, and the side that it is fed from. Everything that
/// happens to a cell goes through it: filling, matching, bursting and refilling. The 81 cells serve every stage.
///
/// Template key: `m_maskTemplate`.
class Board final : public Component, public PointerListener, public CellMarks, public CellActivity {
public:
    /// The order in which a cell's sides are searched for the cells that it feeds.
    static constexpr std::array kScanOrder{SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::LEFT};

    // The whole board's special cells and panels, so that the steps need not search for them.
    static inline PerScene<BoardList> ListMagicColorBoard;
    static inline PerScene<std::vector<Panel*>> ListWarpPanel;
    static inline PerScene<std::vector<Panel*>> ListFoodArvPanel;
    static inline PerScene<std::vector<Panel*>> ListBearStartPanel;
    static inline PerScene<std::vector<RingPanel*>> ListRingPanel;
    static inline PerScene<std::vector<BottleCagePanel*>> ListBottlePanel;
    static inline PerScene<std::vector<ConveyerBeltPanel*>> ListConveyerBeltPanel;
    /// The number of warp entrances, and so the most warps that a piece passes before the board settles.
    static inline PerScene<int> WarpCount;

    /// While `IsTutorialSeed` is set, new pieces take their colours from the front of `ListSeed`.
    static inline PerScene<std::vector<ColorType>> ListSeed;
    static inline PerScene<bool> IsTutorialSeed;

    int X = 0;
    int Y = 0;
    const Stage* m_stage = nullptr;
    Item* m_item = nullptr;
    std::vector<Panel*> m_listPanel;  ///< Bottom first. A stele or a jewel tree stands in several cells' stacks.
    Panel* m_defaultPanel = nullptr;  ///< The floor tile, which is not in the stack. A hole has none.
    GravityDisplayer* m_GravityDisplayer = nullptr;

    std::vector<DROP_DIR> m_PossibleDropDirs{DROP_DIR::U};  ///< Never empty, and never holds `List`.
    int SeleteDropIndex = 0;                                ///< Which of them feeds the cell at present.
    bool IsListDrop = false;                                ///< The stage names this cell as the start of a chain.
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;                    ///< The diagonal that a blocked cell tries first.

    // Set-up and tear-down (Board.cpp)

    /// Empties the cell and cancels its work. `stage` must outlive the stage's play.
    void Init(int x, int y, const Stage& stage);
    /// After every cell's `Init`: forgets the stacked panels that the class-wide lists name.
    static void Clear();
    /// After every cell's `Init`: returns the panels that stand in no stack to the pool.
    static void SpecialPanelDestory();
    void ItemDestroy();
    void PanelDestroy();
    void PanelDestroy(PanelType type);
    void PanelDestroy(Panel* panel);

    // Place and neighbours (Board.cpp). There is no cell beyond the grid's edge.

    int Index() const { return X + MatchDefine::MaxX * Y; }
    bool Equals(const Board* bd) const { return bd && bd->X == X && bd->Y == Y; }
    Vec3 GetBoardPos() const { return node().WorldPosition(); }

    Board* Top() const { return Offset(0, -1); }
    Board* Bottom() const { return Offset(0, 1); }
    Board* Left() const { return Offset(-1, 0); }
    Board* Right() const { return Offset(1, 0); }
    Board* TopLeft() const { return Offset(-1, -1); }
    Board* TopRight() const { return Offset(1, -1); }
    Board* BottomLeft() const { return Offset(-1, 1); }
    Board* BottomRight() const { return Offset(1, 1); }
    Board* Neighbour(SQR_DIR dir) const;
    Board* Neighbour(DROP_DIR side) const;
    /// By position in `kScanOrder`.
    Board* Neighbour(int number) const;
    /// Whether the two cells share a side.
    bool IsBeside(const Board* other) const;

    /// This cell and those beyond it, up to the edge or, when `rimit` is positive, that many in all.
    BoardList GetBoardDir(SQR_DIR dir, int rimit = 0);
    /// The square that reaches `range` cells out, or only its rim, in index order.
    BoardList GetBoardAround(int range, bool onlyboundary) const;
    /// The same around the block of two by two whose top left is this cell.
    BoardList GetBoardAround2X2(int range, bool onlyboundary) const;

    // The stack

    Panel* GetPanel(PanelType type) const;
    template <class T>
    T* GetPanel() const {
        for (Panel* panel : m_listPanel) {
            if (auto* found = dynamic_cast<T*>(panel)) return found;
        }
        return nullptr;
    }
    ConveyerBeltPanel* GetConveyerBeltPanel() const;
    /// A hole.
    bool IsEmptyPanel() const { return GetPanel(PanelType::Default_Empty) != nullptr; }
    bool Empty() const { return !m_item && m_listPanel.empty(); }

    // What the piece allows

    bool IsItemExist() const { return m_item != nullptr; }
    bool IsItemMatch() const { return m_item && m_item->Match; }
    bool IsItemSwitch() const { return m_item && m_item->Switch; }
    bool IsItemDrop() const { return m_item && m_item->Drop; }
    bool IsItemBrust() const { return m_item && m_item->m_Brust; }
    bool IsItemArountBrust() const { return m_item && m_item->ArountBrust; }
    bool IsItemHaveNextItem() const { return m_item && m_item->HaveNextItem; }

    // What the panels allow

    bool IsPanelItemExist() const { return EveryPanel(&Panel::ItemExist); }
    bool IsPanelItemDrop() const { return EveryPanel(&Panel::ItemDrop); }
    bool IsPanelItemMatch() const { return EveryPanel(&Panel::ItemMatch); }
    bool IsPanelItemSwitch() const { return EveryPanel(&Panel::ItemSwitch); }
    bool IsItemSwitchPanel() const { return IsPanelItemSwitch(); }
    bool IsPanelItemBrust() const { return EveryPanel(&Panel::ItemBrust); }
    bool IsPanelBrust() const { return EveryPanel(&Panel::PanelBrust); }
    bool IsPanelDestory() const { return EveryPanel(&Panel::PanelDestroy); }
    bool IsPanelArountBrust() const { return SomePanel(&Panel::ArountBrust); }
    bool IsPanelTogetherMission() const { return SomePanel(&Panel::TogetherMission); }
    bool IsPanelCage() const { return SomePanel(&Panel::IsCage); }
    bool IsPanelFixed() const { return SomePanel(&Panel::IsFixed); }
    bool IsPanelNeverMission() const { return SomePanel(&Panel::IsNeverMission); }
    bool IsNowPanelBrust() const { return !m_listPanel.empty() && m_listPanel.back()->PanelBrust; }
    bool IsPanelBrustDestroy() const { return IsNowPanelBrust() && m_listPanel.back()->PanelDestroy; }

    // What can happen at this moment

    bool IsNowItemEmpty() const { return !m_item && IsPanelItemExist(); }
    bool IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
    bool IsNowItemBrust() const { return IsItemBrust() && IsPanelItemBrust() && !IsItemBrusting; }
    bool IsNowPanelBrustDestroy() const { return IsPanelBrustDestroy() && !IsPanelBrusting; }
    bool IsNowItemDrop() const { return !IsItemBrusting && !IsDropAnim && CanItemLeave() && IsPanelItemDrop(); }
    bool IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
    bool IsNowMatchSwitch() const { return IsItemMatch() && IsNowItemSwitch(); }
    bool IsNowBoardBrust() const { return IsNowItemBrust() || IsNowPanelBrustDestroy(); }
    /// Pieces can pass through: the one that is here, if any, and those that follow it.
    bool IsCondItemDrop() const { return IsPanelItemExist() && IsPanelItemDrop() && (!m_item || CanItemLeave()); }
    bool IsSettled() const { return !IsItemBrusting && PanelBrustingCount <= 0 && !IsDropAnim; }

    // Putting things in (BoardContents.cpp). `def`, `val` and `addInfo` are a stage layer's three values.

    void DefaultPanel(PanelType type, int def, int val, std::string_view addInfo = {});
    /// Puts a panel on top of the stack. A cell that borrows its neighbour's stele or tree needs that one made first.
    void GenPanel(PanelType type, int def, int val, std::string_view addInfo = {});
    /// For belts, warps and the food and bear marks, which stand outside the stack. Other kinds are ignored.
    void GenSpecialPanel(PanelType type, int def, int val, std::string_view addInfo = {});
    /// Hides pieces while they are above or below the grid, `y` away from this cell.
    void MaskPanelX(float y);
    /// The same to the left or right.
    void MaskPanelY(float x);
    /// The edge through which pieces leave, pushed out by `margin`, at the depth of that kind of panel.
    Vec3 GetDropPanelPostion(PanelType type, float margin) const;
    static Vec3 GetDropPanelPostion(PanelType type, float x, float y) { return {x, y, Panel::DepthOf(type)}; }
    /// Turns something that is drawn for ordinary gravity to this cell's flow.
    void SetDropRotation(Node& trans) const;

    /// Replaces the piece, crediting the old one. `falling` starts the new one a cell upstream, `score` shows its
    /// creation score, and `changed` makes it bounce instead of popping in. Null for `ItemType::None`.
    Item* GenItem(ItemType type, ColorType color, bool falling = false, bool score = false, bool changed = false);
    /// A piece at this cell's position that the cell does not hold. The caller disposes of it.
    Item* CreateItem(ItemType type, ColorType color);
    void MysteryChange(ColorType color);

    bool IsJamPanelPossible() const;
    void JamPanelCreate(float delay = 0);
    /// Lays jam along a line. True while the line goes on carrying it.
    bool JamPanelCreateCountinue(bool jam);

    // Match finding (BoardMatches.cpp). A result never holds this cell.

    /// The rest of the row, then of the column, then of the square. The list holds until this cell's next search.
    const BoardList& FindMatchesAround();
    BoardList& FindMatchesHorizontal(BoardList& cells) const;
    BoardList& FindMatchesVertical(BoardList& cells) const;
    BoardList& FindMatches2X2(BoardList& cells) const;
    bool FindMatches2X2(ColorType color, BoardList& countedItem) const;
    /// Only the two squares that leave out the neighbour on the side `exception`.
    bool FindMatches2X2(ColorType color, SQR_DIR exception, BoardList& countedItem) const;
    /// Appends the run of that colour that begins at the neighbour.
    void FindMatches_Dir_Recursive(ColorType color, BoardList& countedItem, SQR_DIR dir) const;
    /// These two walk back as well, so they add this cell too when it has the colour and a neighbour does.
    void FindMatches_X_Recursive(ColorType color, BoardList& list) const;
    void FindMatches_Y_Recursive(ColorType color, BoardList& list) const;
    bool FindMatches_Color_Check(ColorType color, const Board* board) const;

    // Hits (BoardBrust.cpp)

    /// Bursts the piece and then hits a panel, or only hits a panel when the piece cannot burst. The cell is busy
    /// during `delay`, unless `rangebrust` is set.
    void Brust(bool rangebrust, float delay, bool sound, bool comboscore);
    /// Bursts the piece as one half of a combination.
    void CombineBrust(ItemType combinetype);
    Routine Co_CombineBrust(ItemType combinetype);
    /// Collects the piece without a burst.
    void Take();
    /// Passes a burst on to the four neighbours.
    void AroundBrust();
    /// `arroundRoot` is the neighbour whose burst this is; null for a direct hit.
    void PanelBrust(Board* arroundRoot);
    void ShowSore_Init(Board* db, ColorType color);

    // The feed graph (BoardFeed.cpp). A cell's feeder is the neighbour on its feed side.

    DROP_DIR DropDir() const { return m_PossibleDropDirs[SeleteDropIndex]; }
    /// A side that the cell cannot be fed from is ignored.
    void SetDropDir(DROP_DIR side);
    Board* Drop() const { return Neighbour(DropDir()); }
    /// The neighbour on each possible side; null where there is none.
    BoardList Drops() const;
    /// The feeder's neighbours across the flow.
    Board* DropLeft() const;
    Board* DropRight() const;
    Board* RealDrop() const { return IsWarpOutBoard ? m_warpInBoard : Drop(); }
    Board* GetTopBoard() const;
    /// The cell that delivers into this one: through a warp, or across holes.
    Board* GetDropBoard() const;
    /// The cells that this one's piece may fall into.
    BoardList DropReference() const;
    /// The cells that the arrow wave goes on to.
    BoardList GravityReference() const;
    bool GravityReferenceItemExist() const;
    /// The unit vector towards the feeder.
    Vec3 GetDropVector() const;
    /// One cell along the flow.
    Vec3 GetWarpDropVector(float z) const;
    /// Draws a feed side for `drop`, or for this cell, preferring one that has a piece to give.
    void ChangeDropDir(Board* drop = nullptr);
    /// Whether `side` may feed one of the cells that may feed this one.
    bool IsCheckDropLine(const Board* side) const;

    // Refill (BoardRefill.cpp, BoardSpawn.cpp)

    /// Moves at most one piece into this cell and into each one upstream; `pb` is the caller downstream. False tells
    /// it that the chain is blocked, so that it tries the diagonals.
    bool GravityDropItemRow(Board* pb = nullptr);
    /// The same for a column that is fed from above, whatever the feed graph says.
    bool DropItemRow(Board* pb = nullptr);
    /// Takes over the piece of `drop` and lets it fall here.
    void ItemDrop(Board* drop, bool side);
    void ItemDropAnim(bool create, bool side);
    /// The diagonal source for a blocked cell.
    Board* SideDrop(Board* bd);
    /// True when no cell that this one feeds is waiting for a piece.
    bool CheckLastDrop() const;
    /// The tutorial's next colour, while it has any.
    static std::optional<ColorType> TakeSeed();
    bool TopSpawnItem();
    bool CreatorSpawnItem(Board* top);
    bool CreatorSpawnItem_Side(Board* side);
    void WarpOutItemCreate(Board* top);
    void WarpInItemDestroy(Board* top);

    /// A swipe that reaches the cell counts for its piece, or drags a piece in when there is none.
    void OnPointerEnter(const PointerEvent& event) override;

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnWorkCancelled() override;

private:
    template <class Test>
    bool EveryPanel(Test test) const {
        return std::ranges::all_of(m_listPanel, test);
    }
    template <class Test>
    bool SomePanel(Test test) const {
        return std::ranges::any_of(m_listPanel, test);
    }

    Board* Offset(int dx, int dy) const;
    BoardList Square(int first, int last, bool onlyboundary) const;
    bool CanItemLeave() const { return IsItemDrop() && !(IsWarpInBoard && m_item->m_WarpPassCount >= *WarpCount); }

    Panel& NewPanel(PanelType type, int def, int val, std::string_view addInfo, Vec3 position);
    Panel& NewMark(PanelType type, int def, int val, std::string_view addInfo);
    const Board* AnchorOf(PanelType type, int val) const;
    void Register(Panel& panel);
    Board* FindWarp(PanelType end, int pair) const;
    Node* NewMask(Vec2 offset);
    Routine Co_JamPanelCreate(float delay);

    bool HoldsRestingPiece(ColorType color) const;
    BoardList& FindRun(SQR_DIR first, SQR_DIR second, BoardList& cells) const;
    bool FindSquare(ColorType color, int dx, int dy, BoardList& cells) const;
    void Flood(ColorType color, SQR_DIR first, SQR_DIR second, BoardList& list) const;

    Routine Co_Brust(float delay, bool sound, bool comboscore);
    void BeginItemBrust();
    Action ItemBrustCompletion(bool comboscore, bool hitPanel);
    Routine Co_ItemBrustComplete();
    void LeaveNextItem(ColorType color);
    Routine Co_TakeComplete();
    Panel* PanelToHit(bool fromNeighbour) const;
    Routine Co_PanelBrustComplete(Handle<Panel> panel, bool destroy);
    Routine Co_ShowScore(Board* db, ColorType color);
    void ResumeMatching();

    bool HasSeveralFeeds() const { return m_PossibleDropDirs.size() > 1; }
    bool MayBeFedBy(const Board* feeder) const;
    bool Receives(const Board& from) const;
    bool FollowsArrow(const Board& from) const;
    bool Refill(Board* pb);
    bool RefillColumn(Board* pb);
    bool RefillOnce(bool (Board::*refill)(Board*), Board* pb);
    bool PullFrom(Board& top);
    bool PullDiagonally(Board* leftCreator, Board* rightCreator);
    bool IsWaitingForPiece() const;
    bool TrySpawn(ItemType type, bool istop);

    MatchManager* m_matchMgr = nullptr;
    ItemManager* m_itemMgr = nullptr;
    const Template* m_maskTemplate = nullptr;
    Node* m_maskX = nullptr;
    Node* m_maskY = nullptr;
    BoardList MatchItemList;
    BoardList TempList;
    bool m_refilling = false;
};

}  // namespace game
