#pragma once

// The enumerations that the whole game shares. Stage files store them by name, so the names are part of that format;
// engine/base/EnumNames.h converts between the two.

namespace game {

/// Which screen root is live.
enum class GAMESTATE { Main, WorldMap, ThreeMatch };

/// The kinds of piece. Those below `CondItem_Last` are the ones that a match can make.
enum class ItemType {
    None = -1,
    Normal = 0,
    Butterfly = 1,
    Line_X = 2,
    Line_Y = 3,
    Line_C = 4,
    Bomb = 5,
    Rainbow = 6,
    CondItem_Last = 7,
    Donut = 20,
    Spiral = 21,
    JellyBear = 22,
    TimeBomb = 23,
    Mystery = 30,
    Chameleon = 31,
    JellyMon = 35,
    Ghost = 36,
    Key = 40,
    BonusCross = 90,
    BonusBomb = 91,
    Misson_Food1 = 100,
    Misson_Food2 = 101,
    Misson_Food3 = 102,
    Misson_Food4 = 103,
    Misson_Food5 = 104,
    Misson_Food6 = 105,
};

/// `Rnd` stands for one of the stage's colours, drawn when the piece is created.
enum class ColorType { None, RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE, Rnd };

/// Everything on a cell that is not its piece. The value sets the depth: negative kinds lie in front of the piece,
/// positive ones behind it.
enum class PanelType {
    Default_Empty = 101,
    Default_Full = 100,
    Creator_Empty = 90,
    Stele = 82,
    Stele_Hide = 81,
    Wafer_floor = 80,
    Jam = 79,
    JewelTree_D = 35,
    JewelTree_C = 34,
    JewelTree_B = 33,
    JewelTree_A = 32,
    Ring = 31,
    MagicColor = 30,
    S_Tree = 29,
    Cracker = 28,
    Cake_D = 27,
    Cake_C = 26,
    Cake_B = 25,
    Cake_A = 24,
    ConveyerBelt = 23,
    IceCream_Block = 22,
    IceCream_Creator = 21,
    Bread_Block = 20,
    Fixed_Block = 19,
    Lolly_Cage = -10,
    Ice_Cage = -11,
    Bottle_Cage = -12,
    Creator_Food = -20,
    Creator_Sprial = -21,
    Creator_TimeBomb = -22,
    Creator_Food_Sprial = -23,
    Creator_Food_TimeBomb = -24,
    Creator_Sprial_TimeBomb = -25,
    Creator_Key = -26,
    Creator_Key_Food = -27,
    Creator_Key_TimeBomb = -28,
    Warp_In = -30,
    Warp_Out = -31,
    FoodArrive = -32,
    JellyBearStart = -33,
};

/// A stele's shape, columns by rows. A `Stele` layer keeps it in `defence`.
enum class SteleType { Stele_2X1 = 1, Stele_1X2, Stele_2X2, Stele_3X2, Stele_2X3 };

/// A cell's neighbours. `TOP` is the row above.
enum class SQR_DIR { NONE, TOP, BOTTOM, LEFT, RIGHT, TOPRIGHT, TOPLEFT, BOTTOMLEFT, BOTTOMRIGHT };

/// The side a cell is fed from; `U` is ordinary gravity. `List` marks the start of a chain, in stage data only.
enum class DROP_DIR { U, D, L, R, List };

enum class MatchState { PrepareGame, Playing, Shuffling, BonusTime, GameClear, GameFail };

/// What a touch on the board does.
enum class TouchState { Switching, CashItemUse, JellyMonDrop, NotTouch };

/// The steps that resolve a move.
enum class StepType {
    Wait,
    Shuffling,
    Matching,
    TimeBomb,
    IceCream,
    ConveyerBelt,
    Chameleon,
    MagicColor,
    BearJump,
    BearSpawn,
    Mission,
    Clear,
    Fail,
};

/// The families of goals.
enum class MissionType { OrderN, OrderS, Wafer, Food, Bear, IceCream, Jam, Stele };

/// What a goal counts. `Red` to `Orange` have the values of their `ColorType`; `StrawberryCake` to `Hamburger` belong
/// to `Misson_Food1` to `Misson_Food6`.
enum class MissionKind {
    None = 0,
    Red = 1,
    Yellow,
    Green,
    Blue,
    Purple,
    Orange,
    Donut = 7,
    Spiral,
    Bread,
    LollyCage,
    IceCage,
    Cracker,
    Bottle,
    S_Tree,
    Line = 15,
    Line_Line,
    Cross,
    Cross_Line,
    Cross_Cross,
    Bomb,
    Bomb_Line,
    Bomb_Cross,
    Bomb_Bomb,
    Rainbow,
    Rainbow_Line,
    Rainbow_Cross,
    Rainbow_Bomb,
    Rainbow_Rainbow,
    TimeBomb = 29,
    Wafer = 30,
    StrawberryCake = 31,
    ChocolatePiece,
    MintCake,
    Parfait,
    WhiteCake,
    Hamburger,
    Bear = 37,
    IceCream = 38,
    Jam = 39,
    Stele = 40,
};

enum class FailType { None, Limit_Move, TimeBombOver, ShufflingOver };

/// The boosters. The value is the booster's slot in the saved game and in every table.
enum class CashItem { None = -1, Hammer, Bomb, Lightning };

}  // namespace game
