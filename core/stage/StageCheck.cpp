/*
 * Walks a stage and returns the first broken rule as text, or none. Checks of the whole record run
 * first, since the cell checks index `DropDirs`, whose length they establish; then each cell's
 * piece, panel layers and feed sides follow in index order. A panel that spans several cells is
 * checked from each of its cells, so a missing part shows up from whichever remains.
 */
#include "core/stage/StageCheck.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/Stage.h"
#include "engine/base/EnumNames.h"

namespace game {
namespace {

using engine::EnumName;
using Fault = std::optional<std::string>;

/// With a single colour everything matches for ever.
constexpr int kFewestColours = 2;

struct Cell {
    int x = 0;
    int y = 0;

    static Cell At(int index) { return {index % MatchDefine::MaxX, index / MatchDefine::MaxX}; }
    int Index() const { return x + MatchDefine::MaxX * y; }
    // Test this before using `Index`. On a board nine wide, column 9 of row 0 would get index 9,
    // which is really column 0 of row 1.
    bool IsOnBoard() const { return x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY; }
};

bool IsCellIndex(int index) {
    return index >= 0 && index < MatchDefine::CellCount;
}

template <class E>
bool IsDeclared(E value) {
    // A number cast from the file may match no enumerator, and then it has no name.
    return !EnumName(value).empty();
}

// A place off the board has no layer, so the checks below can step over the edge without a test of
// their own.
const PanelData* LayerAt(const Stage& stage, Cell cell, PanelType type) {
    return cell.IsOnBoard() ? stage.panels[cell.Index()].Find(type) : nullptr;
}

Fault CheckPiece(ItemType type, ColorType color) {
    // `CondItem_Last` is itself declared, so the name test alone would let it pass.
    if (!IsDeclared(type) || type == ItemType::CondItem_Last) {
        return fmt::format("{} is no kind of piece", static_cast<int>(type));
    }
    if (!IsDeclared(color)) return fmt::format("{} is no colour", static_cast<int>(color));
    return std::nullopt;
}

/// A cell that names no side, or only the start of a chain, is fed from above.
Fault CheckFeedSides(const std::vector<DROP_DIR>& sides) {
    if (!std::ranges::all_of(sides, IsDeclared<DROP_DIR>)) return "DropDirs holds an unknown direction";
    return std::nullopt;
}

/// A cake or a jewel tree fills a square of four cells; its quarters' kinds count up from `topLeft` in reading order.
Fault CheckQuarter(const Stage& stage, Cell cell, PanelType type, PanelType topLeft) {
    const int own = static_cast<int>(type) - static_cast<int>(topLeft);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // For the last quarter at column 5, row 4, `own` is 3, so the top left is column 4, row 3,
        // and the loop visits (4, 3), (5, 3), (4, 4) and (5, 4).
        const Cell place{cell.x - own % 2 + quarter % 2, cell.y - own / 2 + quarter / 2};
        const auto wanted = static_cast<PanelType>(static_cast<int>(topLeft) + quarter);
        if (!LayerAt(stage, place, wanted)) return fmt::format("{} lacks its {}", EnumName(type), EnumName(wanted));
    }
    return std::nullopt;
}

// Each cell of a stele repeats its shape and its anchor. The rectangle that these give must be
// complete and must contain the cell in hand.
Fault CheckStele(const Stage& stage, Cell cell, const PanelData& layer) {
    const SteleSize size = SizeOf(static_cast<SteleType>(layer.defence));
    if (size.columns == 0) return fmt::format("a stele's shape (defence) is 1 to 5, not {}", layer.defence);
    if (!IsCellIndex(layer.value)) return fmt::format("the stele's anchor (value) {} is no cell", layer.value);

    const Cell anchor = Cell::At(layer.value);
    bool coversThisCell = false;
    for (int y = anchor.y; y < anchor.y + size.rows; ++y) {
        for (int x = anchor.x; x < anchor.x + size.columns; ++x) {
            const PanelData* part = LayerAt(stage, {x, y}, PanelType::Stele);
            // Comparing anchor and shape keeps a neighbouring stele from standing in for a missing
            // part. A rectangle that runs off the board fails here too.
            if (!part || part->value != layer.value || part->defence != layer.defence) {
                return fmt::format("the stele anchored at cell {} lacks column {}, row {}", layer.value, x, y);
            }
            coversThisCell |= x == cell.x && y == cell.y;
        }
    }
    // A stray cell can name a complete stele elsewhere. If a 2 by 2 one is anchored at column 2,
    // row 2, a cell at column 4, row 2 that names it ends here.
    if (!coversThisCell) return fmt::format("the stele anchored at cell {} does not reach here", layer.value);
    return std::nullopt;
}

Fault CheckColouredPanel(const PanelData& layer) {
    const auto color = static_cast<ColorType>(layer.defence);
    // `None` is a declared colour, so it needs a refusal of its own.
    if (IsDeclared(color) && color != ColorType::None) return std::nullopt;
    return fmt::format("a {}'s colour (defence) is 1 to 7, not {}", EnumName(layer.paneltype), layer.defence);
}

Fault CheckLayer(const Stage& stage, Cell cell, const PanelData& layer) {
    using enum PanelType;
    const PanelType type = layer.paneltype;
    if (!IsDeclared(type)) return fmt::format("{} is no kind of panel", static_cast<int>(type));
    // The range tests need the four kinds of each family to stay side by side in the enum.
    if (type >= Cake_A && type <= Cake_D) return CheckQuarter(stage, cell, type, Cake_A);
    if (type >= JewelTree_A && type <= JewelTree_D) return CheckQuarter(stage, cell, type, JewelTree_A);
    if (type == Stele) return CheckStele(stage, cell, layer);
    if (type == Cracker || type == Ring) return CheckColouredPanel(layer);
    // Only whether the text parses matters here; the record read is dropped.
    if (type == ConveyerBelt && !ConveyerBeltInfo::FromJson(layer.addData)) {
        return "the belt's addData is missing or cannot be read";
    }
    return std::nullopt;
}

// Run `CheckWholeStage` first: it makes sure that `DropDirs` has an entry for this index when
// gravity is on.
Fault CheckCell(const Stage& stage, int index) {
    if (Fault fault = CheckPiece(stage.items[index], stage.colors[index])) return fault;
    for (const PanelData& layer : stage.panels[index].listinfo) {
        if (Fault fault = CheckLayer(stage, Cell::At(index), layer)) return fault;
    }
    // Without gravity the board feeds every cell from above, whatever the record holds.
    return stage.isUseGravity ? CheckFeedSides(stage.DropDirs[index]) : std::nullopt;
}

Fault CheckWholeStage(const Stage& stage) {
    if (std::ranges::count(stage.appearColor, true) < kFewestColours) {
        return fmt::format("appearColor needs at least {} colours", kFewestColours);
    }
    if (stage.isUseGravity && std::ssize(stage.DropDirs) != MatchDefine::CellCount) {
        return fmt::format("DropDirs has {} entries, not {}", stage.DropDirs.size(), MatchDefine::CellCount);
    }
    for (const int index : stage.focus) {
        if (!IsCellIndex(index)) return fmt::format("focus: {} is no cell", index);
    }
    // Fewer moves than none would lose the stage before its first move, and a continue would only bring it back to
    // none. A stage saved without moves has 0, which the file is to set.
    if (stage.limit_Move < 0) return fmt::format("limit_Move is 0 or more, not {}", stage.limit_Move);
    for (std::size_t i = 0; i < stage.missionInfo.size(); ++i) {
        const MissionInfo& goal = stage.missionInfo[i];
        if (!IsDeclared(goal.type) || !IsDeclared(goal.kind)) return "missionInfo holds an unknown goal";
        // A goal of nothing is met before the first move. One counted from the board keeps this count while its
        // family's flag is off.
        if (goal.count <= 0) return fmt::format("missionInfo[{}].count is 1 or more, not {}", i, goal.count);
    }
    for (std::size_t jewel = 0; jewel < Stage::kJewelCount; ++jewel) {
        const Fault fault = CheckPiece(stage.JewelTreeItem[jewel], stage.JewelTreeItemColor[jewel]);
        if (fault) return "JewelTreeItem: " + *fault;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindStageFault(const Stage& stage) {
    if (Fault fault = CheckWholeStage(stage)) return fault;
    for (int index = 0; index < MatchDefine::CellCount; ++index) {
        if (const Fault fault = CheckCell(stage, index)) {
            // Column and row count from 0 like the index: on a board nine wide, cell 20 is column
            // 2, row 2.
            const Cell cell = Cell::At(index);
            return fmt::format("cell {} (column {}, row {}): {}", index, cell.x, cell.y, *fault);
        }
    }
    return std::nullopt;
}

SteleSize SizeOf(SteleType shape) {
    switch (shape) {
        case SteleType::Stele_2X1: return {2, 1};
        case SteleType::Stele_1X2: return {1, 2};
        case SteleType::Stele_2X2: return {2, 2};
        case SteleType::Stele_3X2: return {3, 2};
        case SteleType::Stele_2X3: return {2, 3};
    }
    // A cast number outside the enum matches no case and gets zero columns, which `CheckStele`
    // tests for.
    return {};
}

}  // namespace game
