#pragma once

#include <span>
#include <vector>

#include "core/Enums.h"
#include "core/Prelude.h"

namespace game {

class Board;
class CakePanel;
class EffectManager;
class Item;
class MatchManager;
struct SwappedPair;

using BoardList = std::vector<Board*>;

/// Carries out what special pieces, combinations, boosters and exploding blockers do to the board: timed waves of
/// hits, with their effects and sounds. Scores and goals are the business of the cells that are hit. Any number of
/// abilities may run at once; each begins inside the call that starts it, and all end with their stage.
///
/// `complete` is the burst completion of the piece that fires. It is called exactly once.
class AbilityManager final : public Component, public SingleInstance<AbilityManager> {
public:
    /// A lane, a blast or a butterfly is on its way. Across holes it keeps no cell busy, yet the board has not settled.
    bool IsSweeping() const { return m_sweeps > 0; }

    // Lanes and rings (AbilityManager.cpp)

    void Ability_LineX(Board* board, ColorType color);
    void Ability_LineY(Board* board, ColorType color);
    void Ability_Cross(Board* board, ColorType color);
    /// Whichever of those three belongs to that kind of piece, if any.
    void FireLine(ItemType kind, Board* board, ColorType color);
    /// Hits the cells from `board`, which may be null, to the edge. A spiral or a bonus tree stops it.
    Routine Shot_Dir(Board* board, SQR_DIR dir, float delay, bool jam);
    /// With `noWaitOne` it leaves its first cell after one frame, to run level with a lane that starts further out.
    Routine BigShot_Dir(Board* board, SQR_DIR dir, float delay, bool jam, bool noWaitOne);
    /// Jolts every piece for a few frames.
    void Shake(float power) { StartRoutine(Co_Shake(power)); }

    template <class List>
    static void ShuffleList(List& list) {
        Random::Rules().Shuffle(list);
    }

    // Bombs (AbilityManagerBombs.cpp)

    /// `item` colours the blast; with `effect` it flashes first.
    void Ability_Bomb(Board* board, Item* item, int range, bool effect, Action complete);
    void Ability_BonusBomb(Board* board, Action complete);
    void Ability_BonusCross(Board* board, Action complete);

    // Butterflies (AbilityManagerButterfly.cpp, AbilityManagerTargets.cpp)

    /// Sends a new butterfly from `bd` to a cell of its choice, where it sets off the kind that it carries, if any.
    void Ability_Butterfly(Board* bd, ColorType color, ItemType combine, ColorType combinecolor);
    /// One of the cells whose hit helps most; null when nothing can be hit.
    Board* GetFlyTargetBoard(bool isJam) const;
    /// Appends the cells whose hit would advance a goal of that kind.
    void GetMissionTargetBoards(MissionKind mskind, BoardList& boards) const;
    /// Appends the standing quarters of the cake that has this top left quarter.
    static void GetRemainCakeBoard(const CakePanel& cakeA, BoardList& boards);
    static bool IsMissionTargetBoard(const Board& board);

    // Rainbows (AbilityManagerRainbow.cpp, AbilityManagerRainbowPairs.cpp). `board` is the firing rainbow's cell.

    void Ability_Rainbow(Board* board, Action complete);
    void Ability_RainbowNormal(Board* board, Action complete);
    void Ability_RainbowButterfly(Board* board, Action complete);
    void Ability_RainbowLine(Board* board, Action complete);
    void Ability_RainbowCross(Board* board, Action complete);
    void Ability_RainbowBomb(Board* board, Action complete);
    void Ability_RainbowRainbow(Board* board, Action complete);

    // Other combinations (AbilityManagerCombinations.cpp). They take `Item::Swap_A` and `Item::Swap_B` as they stand
    // at the call, consume both, and fire from the cell of `Swap_B`.

    void Ability_ButterflyButterfly(Action complete);
    void Ability_LineXButterfly(Action complete);
    void Ability_LineYButterfly(Action complete);
    void Ability_CrossButterfly(Action complete);
    void Ability_BombButterfly(Action complete);
    void Ability_LineLine(ColorType color, Action complete);
    void Ability_CrossLine(ColorType color, Action complete);
    void Ability_BombLine(Action complete);
    void Ability_BombCross(Action complete);
    void Ability_BombBomb(int range, Action complete);

    // Boosters (AbilityManagerBoosters.cpp). The caller starts the routine.

    Routine Hammer(Board* board);
    Routine CrossBomb(Board* board);
    /// Strikes the colour of the piece that stands on `board` when the routine runs, not when it was touched.
    Routine ColorThunder(Board* board);

    // Blockers (AbilityManagerBlockers.cpp)

    /// `board` holds the top left quarter. `complete` removes the cake.
    void Ability_CakePanel(Board* board, Action complete);
    /// `complete` puts the jelly-mon into `board`, where it has landed.
    void Ability_JellyMon(Board* board, int range, Action complete);
    void Ability_Ghost(Board* board, Action complete, bool iscombine);
    /// A cell with a plain piece at rest; null when there is none.
    Board* GetGhostTargetBoard() const;

protected:
    void OnCreate() override;
    void OnWorkCancelled() override { m_sweeps = 0; }

private:
    struct Flight;

    void FireLanes(Board* board, std::span<const SQR_DIR> directions, float delay);
    Routine Co_Blast(Board* source, std::vector<BoardList> waves);
    Routine Co_Shake(float power);
    void Lift(Item& item);
    void ResumeMatching();

    Routine Co_Ability_Bomb(Board* board, Handle<Item> item, int range, bool effect, Action complete);
    Routine Co_Ability_BonusBomb(Board* board, Action complete);

    void Fly(const Flight& flight);
    void Land(const Flight& flight);
    void AddFloorTargets(bool isJam, BoardList& boards) const;
    void AddBreakablePanels(BoardList& boards) const;

    void StartRainBowEffect(Item* item);
    void EndRainBowEffect(Item* item, Action complete);
    Routine Co_Ability_RainBowColorBrust(Board* board, ColorType color, bool isJam, Action complete);
    Routine RainBowColorBrustEffect(std::vector<Handle<Item>> targetItems, Board* startBoard, float delay, float time);
    Routine Co_Ability_RainBowChangeItem(Board* board, ItemType type, Action complete);
    Routine RainbowChangeEffectVisit(BoardList targetBoards, Board* startBoard, ItemType type);
    static void RainbowChangeEffectArrived(Board& targetBoard, ItemType type, bool jam);
    BoardList CellsToChange(ColorType color, ItemType type, const Board* partner) const;
    ColorType ColorToChange(ColorType partnerColor) const;
    void ReleasePartner(Board* partner, Board* centre);
    Routine Co_Ability_RainbowRainbow(Board* board, Action complete);

    void CombineEffect(Item& itemA, Item& itemB);
    void StartCombineEffect(Item& itemA, Item& itemB, float size, float dist);
    void EndCombineEffect(Item& itemA, Item& itemB);
    Routine Co_SpreadAndMeet(SwappedPair pair);
    Routine Co_Ability_ButterflyButterfly(SwappedPair pair, Action complete);
    Routine Co_Ability_Carry(SwappedPair pair, ItemType kind, Action complete);
    Routine Co_Ability_LineLine(SwappedPair pair, ColorType color, Action complete);
    Routine Co_Ability_CrossLine(SwappedPair pair, ColorType color, Action complete);
    Routine Co_Ability_WideLanes(SwappedPair pair, bool diagonal, Action complete);
    Routine Co_Ability_BombBomb(SwappedPair pair, int range, Action complete);

    void BoosterImpact(Board* board, std::string_view sound);

    Routine Co_Ability_CakePanel(Board* board, Action complete);
    Routine Co_Ability_JellyMon(Board* board, int range, Action complete);
    Routine Co_Ability_Ghost(Board* board, Board* partner, bool jam, Action complete);

    MatchManager* m_MatchMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
    int m_sweeps = 0;
};

}  // namespace game
