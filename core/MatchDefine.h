#pragma once

namespace game {

/// The board's dimensions and the stage numbers at which features begin. Cell (X, Y) has the index X + MaxX * Y,
/// counted from the top left.
struct MatchDefine {
    static constexpr int MaxX = 9;
    static constexpr int MaxY = 9;
    static constexpr int CellCount = MaxX * MaxY;
    static constexpr int MaxColor = 6;
    static constexpr int AppearColorMin = 4;

    /// The distance from one cell to the next, in world units.
    static constexpr float BoardWidth = 0.72f;
    static constexpr float BoardHeight = 0.72f;

    static constexpr int RewardBoxStageMin = 23;
    static constexpr int MissionAlarmStage = 20;
    static constexpr int RateWindowOpenStage = 100;
    static constexpr int GameContinueFreeStageMax = 0;
    static constexpr int InfiniteMoveStage = 0;
};

}  // namespace game
