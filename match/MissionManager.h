#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "core/stage/Stage.h"

namespace game {

class Board;
class Item;
class MatchManager;
class UI_ThreeMatch;

/// The goal keeper. It counts the goals and the moves of the stage in play, says whether the stage is cleared or
/// failed, grants continues, and decides when a food piece is fed in.
class MissionManager final : public Component, public SingleInstance<MissionManager> {
public:
    enum class MoveAddType { None, Continue };

    static constexpr int MaxMissionCount = 4;
    /// Running out of moves and a time bomb each have this many continues to offer, one better than the last.
    static constexpr int kOffersPerFailType = 3;

    Stage* m_stage = nullptr;  ///< Its `limit_Move` is the moves left.

    // A goal's place in these two lists is its slot on the display.
    std::vector<MissionInfo> List_MsInfo_PC;  ///< What is left of each goal.
    std::vector<MissionInfo> List_MsInfo_UI;  ///< The same as shown, which waits for the flying icons.

    bool IsTimeBombOver = false;
    Handle<Item> TimeBombOver;  ///< The bomb that expired. Set both through `SetTimeBombOver`.
    FailType m_FailType = FailType::None;
    MoveAddType m_MoveAddtype = MoveAddType::None;  ///< While moves are being added.
    int Jam_RemainCnt = 0;                          ///< The cells that could take jam at the start.

    // Goals (MissionManager.cpp, MissionManagerSetUp.cpp)

    /// Completes the record's goals with the counts that follow from its board. `stage` must outlive its play.
    void MissionSetting(Stage& stage);
    /// Credits one unit of the first open goal of that kind, with an icon that flies from `target`.
    void MissionApply(Node& target, MissionType type, MissionKind kind);
    void MissionApply_Stele(Node& target, MissionType type, MissionKind kind, int steletype);
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    /// Of the first goal of that kind; 0 when there is none.
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    /// The next icons start at full speed again.
    void SequenceInit() { oder_speed.fill(0); }

    bool CheckMissionClear() const;
    /// Also records why.
    bool CheckMissionFail();
    /// Dooms the stage. The bomb may leave the board before it is shown to go off.
    void SetTimeBombOver(Item& bomb);
    void MissionFailAnimation(Action complete);

    // Moves (MissionManagerMoves.cpp)

    void MoveLimitInit(bool isTutorial);
    void MoveLimitApply();
    /// Shows a number of moves without changing the count.
    void ApplyOfBonusTime(int remainmove);
    /// Announces the moves, then adds them one by one.
    void MoveAddCnt(MoveAddType type, int add, Action endAction = nullptr);
    /// Grants continue 0 to 2 (out of moves) or 3 to 5 (a time bomb), and resumes play.
    void ContinueBonus(int continueType);

    // Food (MissionManagerFood.cpp)

    /// Puts a food piece into the cell if one is due. Only the top of a chain (`istop`) heeds the spawn lines.
    bool CreatFoodItem(Board* bd, bool istop);
    /// Books a food piece as being on the board.
    void CreatFoodItemApply(ItemType food);
    /// Once for each move.
    void MissionInterval();

protected:
    void OnFirstFrame() override;
    void OnWorkCancelled() override { m_MoveAddtype = MoveAddType::None; }

private:
    void FoodSetting();
    bool IsFoodDue(const Board& cell, bool istop) const;

    bool IsCredited(MissionType type) const;
    std::optional<int> TakeUnit(MissionKind kind);
    int NextSequence(int slot);
    void ShowChange(int slot, int change);
    Routine Co_TimeBombExplosion(Action complete);

    bool HasEndlessMoves() const;
    Routine Co_AddMoves(int add, Action endAction);
    void Resume(bool bombExpired, int itemCount);

    MatchManager* Matchmgr = nullptr;
    UI_ThreeMatch* MatchUI = nullptr;
    std::array<int, MaxMissionCount> oder_speed{};  ///< For each slot, its next icon's place in the queue.
    Vec3 m_timeBombPosition{0};

    std::vector<MissionInfo> List_MsInfo_Food;  ///< The food that has yet to be put on the board.
    bool food_Spawn = false;                    ///< Some was, since the last move.
    int food_Interval = 0;                      ///< Moves towards the next wave.
    int food_SpawnCnt = 0;                      ///< Pieces in the present wave.
};

}  // namespace game
