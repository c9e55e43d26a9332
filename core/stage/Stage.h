#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/MatchDefine.h"

namespace game {

/// The rows of the mystery weight table.
enum class MysterySettingType {
    Mystery_Basic,
    Mystery_Easy,
    Mystery_Normal,
    Mystery_Hard,
    Mystery_Candy,
    Mystery_Special,
    Mystery_Icecream,
    Mystery_IceCreamCreator,
    Mystery_Bear,
    Mystery_Empty,
};

/// The rows of the bonus-tree weight table.
enum class S_TreeSettingType { Basic, Easy, Normal, Hard, Last_Test };

enum class DifficultyType { Unknown, Easy, Normal, Hard };

/// One panel layer of a cell.
struct PanelData {
    PanelType paneltype{};  ///< No kind until one is given: a layer that names none is refused.
    int defence = 0;        ///< Hit points; for some kinds a colour, a shape or a choice of sprite.
    int value = 0;          ///< The number of a warp pair, or the anchor cell of a stele.
    std::string addData{};  ///< JSON text with what else the kind needs: a belt's `ConveyerBeltInfo`.

    bool operator==(const PanelData&) const = default;
};

/// The layers of one cell, bottom first.
struct Pannels {
    std::vector<PanelData> listinfo;

    /// The lowest layer of that kind, or null.
    const PanelData* Find(PanelType type) const;

    bool operator==(const Pannels&) const = default;
};

/// One goal.
struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int count = 0;

    void Copy(const MissionInfo& other) { *this = other; }

    bool operator==(const MissionInfo&) const = default;
};

template <class T>
using PerCell = std::array<T, MatchDefine::CellCount>;

/// For each column, or each row: whether a kind of piece may be fed in there.
using SpawnLine = std::array<bool, MatchDefine::MaxX>;

template <std::size_t Size, class T>
constexpr std::array<T, Size> FilledArray(T value) {
    std::array<T, Size> values{};
    values.fill(value);
    return values;
}

/// The board before the first move, and where new pieces enter it.
struct StageLayout {
    static constexpr SpawnLine kAllOpen = FilledArray<MatchDefine::MaxY>(true);

    std::vector<std::vector<DROP_DIR>> DropDirs;  ///< Per cell, the sides it is fed from; empty without gravity.
    bool isUseGravity = false;                    ///< `DropDirs` and the row spawn lines apply.
    PerCell<Pannels> panels{};
    PerCell<ItemType> items = FilledArray<MatchDefine::CellCount>(ItemType::Normal);
    PerCell<ColorType> colors = FilledArray<MatchDefine::CellCount>(ColorType::None);
    std::vector<int> focus;  ///< Indices of the cells with a focus mark.

    SpawnLine defaultSpawnLine{};
    SpawnLine foodSpawnLine{};
    SpawnLine SpiralSpawnLine{};
    SpawnLine DonutSpawnLine{};
    SpawnLine TimeBombSpawnLine{};
    SpawnLine MysterySpawnLine{};
    SpawnLine ChameleonSpawnLine{};
    SpawnLine KeySpawnLine{};

    SpawnLine defaultSpawnLineY = kAllOpen;
    SpawnLine foodSpawnLineY = kAllOpen;
    SpawnLine SpiralSpawnLineY = kAllOpen;
    SpawnLine DonutSpawnLineY = kAllOpen;
    SpawnLine TimeBombSpawnLineY = kAllOpen;
    SpawnLine MysterySpawnLineY = kAllOpen;
    SpawnLine ChameleonSpawnLineY = kAllOpen;
    SpawnLine KeySpawnLineY = kAllOpen;

    std::array<bool, MatchDefine::MaxColor> appearColor{};  ///< Entry i: colour i + 1 is in play.

    bool operator==(const StageLayout&) const = default;
};

/// What the player has to do, and in how many moves.
struct StageGoals {
    std::int64_t scoreStar1 = 0;  ///< Stored only: a cleared stage always earns its first star.
    std::int64_t scoreStar2 = 0;
    std::int64_t scoreStar3 = 0;
    int limit_Move = 0;
    MissionType missionType = MissionType::OrderN;  ///< A label only.

    // A goal is credited only while the flag of its family is set.
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    std::vector<MissionInfo> missionInfo;

    bool operator==(const StageGoals&) const = default;
};

/// What joins the board during play. A kind is fed in only while fewer than MaxExist are on the board and Interval
/// moves have passed since its last feed; once MinExist are there, a feed brings at most SpawnCnt.
struct StageFeeding {
    static constexpr std::size_t kJewelCount = 4;

    int food_MaxExist = 0, food_Interval = 0, food_SpawnCnt = 0;
    int Spiral_MinExist = 0, Spiral_MaxExist = 0, Spiral_Interval = 0, Spiral_SpawnCnt = 0;
    int Donut_MinExist = 0, Donut_MaxExist = 0, Donut_Interval = 0, Donut_SpawnCnt = 0;
    int TimeBomb_MinExist = 0, TimeBomb_MaxExist = 0, TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
    int TimeBomb_FirstCount = 15;  ///< The countdown that a new time bomb starts with.
    int Bear_MaxExist = 0, Bear_Interval = 0, Bear_SpawnCnt = 0;
    int IceCream_Interval = 1;
    int IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0, Mystery_MaxExist = 0, Mystery_Interval = 0, Mystery_SpawnCnt = 0;
    int Chameleon_MinExist = 0, Chameleon_MaxExist = 0, Chameleon_Interval = 0, Chameleon_SpawnCnt = 0;
    int Key_MinExist = 0, Key_MaxExist = 0, Key_Interval = 0, Key_SpawnCnt = 0;
    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;

    // What a broken jewel tree releases.
    std::array<ItemType, kJewelCount> JewelTreeItem = FilledArray<kJewelCount>(ItemType::Line_X);
    std::array<ColorType, kJewelCount> JewelTreeItemColor = FilledArray<kJewelCount>(ColorType::Rnd);

    bool operator==(const StageFeeding&) const = default;
};

/// One level, as the game reads it and the editor writes it: a flat record whose fields are stored under their own
/// names, in declared order. One that comes from `DataManager::LoadStage` has passed `FindStageFault`.
struct Stage : StageLayout, StageGoals, StageFeeding {
    DifficultyType difficultyType = DifficultyType::Unknown;  ///< A label only.
    std::string serialKey;                                    ///< A label only.
    ItemType hintItemType = ItemType::None;                   ///< The shape that a hint looks for first.
    ColorType hintColorType = ColorType::None;                ///< The colour that such a hint must have.

    /// Appends ordinary gravity for 81 cells to `DropDirs`.
    void CreateGravity();

    bool operator==(const Stage&) const = default;
};

// Further records of the stage format. No stage holds them at present.

struct ConveyerData {
    int conveyertype = 0;
};

struct ItemData {
    ItemType items = ItemType::Normal;
    ColorType colors = ColorType::None;
    int value = 0;
};

struct Items {
    std::vector<ItemData> listinfo;
};

}  // namespace game
